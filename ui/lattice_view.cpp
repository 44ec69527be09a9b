#include "ui/lattice_view.h"

#include "ui/lattice_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace stablematch {

namespace {

const QColor EdgeColour(120, 120, 120);
const QColor HighlightColour(200, 30, 30);
const QColor MarkedColour(255, 214, 102);
const QColor SelectedColour(30, 90, 200);
constexpr int Margin = 28;

} // namespace

LatticeView::LatticeView(QWidget* parent) : QWidget(parent)
{
    installLatticeAccessibility();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Lattice of stable matchings"));
    setAccessibleDescription(
        tr("The stable matchings as a diagram, the men-optimal at the top; click a node to show its matching"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void LatticeView::setDiagram(std::vector<Node> nodes, std::vector<Edge> edges)
{
    m_nodes = std::move(nodes);
    m_edges = std::move(edges);
    m_layers = 1;
    m_minX = 0.0;
    m_maxX = 0.0;
    for (const Node& node : m_nodes) {
        m_layers = std::max(m_layers, node.position.layer + 1);
        m_minX = std::min(m_minX, node.position.x);
        m_maxX = std::max(m_maxX, node.position.x);
    }
    m_marksWidth = 0;
    const QFontMetrics metrics(marksFont());
    for (const Node& node : m_nodes)
        m_marksWidth = std::max(m_marksWidth, metrics.horizontalAdvance(node.marks));
    m_highlighted = -1;
    m_selected = -1;
    m_current = m_nodes.empty() ? -1 : 0;
    update();
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
    announceCurrent();
}

void LatticeView::highlightLabel(int label)
{
    m_highlighted = label;
    update();
}

void LatticeView::select(int node)
{
    m_selected = node;
    if (node >= 0)
        setCurrent(node);
    update();
}

void LatticeView::setCurrent(int node)
{
    if (node < 0 || node >= nodeCount() || node == m_current)
        return;
    m_current = node;
    update();
    emit currentChanged(node);
    announceCurrent();
}

void LatticeView::announceCurrent()
{
    if (!hasFocus() || m_current < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

int LatticeView::neighbour(int node, Qt::Key key) const
{
    const LayeredPosition& from = m_nodes[static_cast<std::size_t>(node)].position;
    int best = node;
    double bestDistance = 0.0;
    const auto consider = [&](int candidate, double distance) {
        // Ties go to the node further left, so that a key always leads to the same node.
        const double x = m_nodes[static_cast<std::size_t>(candidate)].position.x;
        if (best == node || distance < bestDistance
            || (distance == bestDistance && x < m_nodes[static_cast<std::size_t>(best)].position.x)) {
            best = candidate;
            bestDistance = distance;
        }
    };
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        for (const Edge& edge : m_edges) {
            const int other = key == Qt::Key_Up ? (edge.lower == node ? edge.upper : -1) : (edge.upper == node ? edge.lower : -1);
            if (other >= 0)
                consider(other, std::abs(m_nodes[static_cast<std::size_t>(other)].position.x - from.x));
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        for (int other = 0; other < nodeCount(); ++other) {
            const LayeredPosition& at = m_nodes[static_cast<std::size_t>(other)].position;
            const double step = key == Qt::Key_Left ? from.x - at.x : at.x - from.x;
            if (other != node && at.layer == from.layer && step > 0)
                consider(other, step);
        }
        break;
    default:
        break;
    }
    return best;
}

QFont LatticeView::marksFont() const
{
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    return small;
}

double LatticeView::radius() const
{
    const double columns = m_maxX - m_minX + 1.0;
    const double across = (width() - 2.0 * Margin - m_marksWidth) / columns;
    const double down = (height() - 2.0 * Margin) / m_layers;
    return std::clamp(std::min(across, down) * 0.3, 3.0, 16.0);
}

QPointF LatticeView::nodeCentre(int node) const
{
    const LayeredPosition& at = m_nodes[static_cast<std::size_t>(node)].position;
    const double span = m_maxX - m_minX;
    // The marks are written right of a node: the rightmost ones keep their room.
    const double across = width() - 2.0 * Margin - m_marksWidth;
    const double x = span > 0 ? Margin + (at.x - m_minX) / span * across : width() / 2.0;
    const double y = m_layers > 1 ? Margin + at.layer * (height() - 2.0 * Margin) / (m_layers - 1) : height() / 2.0;
    return {x, y};
}

QRectF LatticeView::nodeRect(int node) const
{
    const double r = radius();
    const QPointF centre = nodeCentre(node);
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

int LatticeView::nodeAt(QPointF point) const
{
    const double reach = std::max(radius(), 5.0);
    int best = -1;
    double bestDistance = reach * reach;
    for (int node = 0; node < nodeCount(); ++node) {
        const QPointF d = nodeCentre(node) - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

void LatticeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_nodes.empty()) {
        painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("After each run, the stable matchings of its instance are drawn here."));
        return;
    }
    const double r = radius();
    for (const Edge& edge : m_edges) {
        const bool highlighted = edge.label >= 0 && edge.label == m_highlighted;
        painter.setPen(QPen(highlighted ? HighlightColour : EdgeColour, highlighted ? 3.0 : 1.0));
        painter.drawLine(nodeCentre(edge.upper), nodeCentre(edge.lower));
    }
    if (hasFocus() && m_current >= 0) {
        // A square frame round the keyboard's node, under the nodes and their marks, in the
        // palette's highlight with a dashed line of the text colour inside it: one of the two
        // stands out on a light and on a dark background alike.
        const QRectF frame = nodeRect(m_current).adjusted(-5, -5, 5, 5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3.0));
        painter.drawRect(frame);
        painter.setPen(QPen(palette().color(QPalette::Text), 1.0, Qt::DashLine));
        painter.drawRect(frame.adjusted(2.5, 2.5, -2.5, -2.5));
    }
    painter.setFont(marksFont());
    for (int node = 0; node < nodeCount(); ++node) {
        const Node& shown = m_nodes[static_cast<std::size_t>(node)];
        const QPointF centre = nodeCentre(node);
        painter.setPen(
            QPen(node == m_selected ? SelectedColour : palette().color(QPalette::Text), node == m_selected ? 3.0 : 1.0));
        painter.setBrush(shown.emphasised ? MarkedColour : palette().color(QPalette::Base));
        painter.drawEllipse(centre, r, r);
        if (r >= 10 && !shown.text.isEmpty()) {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, shown.text);
        }
        if (!shown.marks.isEmpty()) {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(QPointF(centre.x() + r + 3, centre.y() - r / 2), shown.marks);
        }
    }
}

void LatticeView::keyPressEvent(QKeyEvent* event)
{
    if (m_current < 0 || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto key = static_cast<Qt::Key>(event->key());
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        setCurrent(neighbour(m_current, key));
        break;
    case Qt::Key_Home:
        setCurrent(0);
        break;
    case Qt::Key_End: {
        // The bottom row's first node: the women-optimal matching in a lattice.
        int last = 0;
        for (int node = 1; node < nodeCount(); ++node) {
            if (m_nodes[static_cast<std::size_t>(node)].position.layer > m_nodes[static_cast<std::size_t>(last)].position.layer)
                last = node;
        }
        setCurrent(last);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        select(m_current);
        emit nodeClicked(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LatticeView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    announceCurrent();
}

void LatticeView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void LatticeView::mousePressEvent(QMouseEvent* event)
{
    const int node = nodeAt(event->position());
    if (node < 0 || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    select(node);
    emit nodeClicked(node);
}

bool LatticeView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int node = nodeAt(help->pos());
        if (node >= 0)
            QToolTip::showText(help->globalPos(), m_nodes[static_cast<std::size_t>(node)].tooltip, this);
        else if (!toolTip().isEmpty() && !m_nodes.empty())
            QToolTip::showText(help->globalPos(), toolTip(), this); // away from the nodes: the keys
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace stablematch
