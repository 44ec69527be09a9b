#include "ui/lattice_view.h"

#include <QHelpEvent>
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
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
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
    m_highlighted = -1;
    m_selected = -1;
    update();
}

void LatticeView::highlightLabel(int label)
{
    m_highlighted = label;
    update();
}

void LatticeView::select(int node)
{
    m_selected = node;
    update();
}

double LatticeView::radius() const
{
    const double columns = m_maxX - m_minX + 1.0;
    const double across = (width() - 2.0 * Margin) / columns;
    const double down = (height() - 2.0 * Margin) / m_layers;
    return std::clamp(std::min(across, down) * 0.3, 3.0, 16.0);
}

QPointF LatticeView::nodeCentre(int node) const
{
    const LayeredPosition& at = m_nodes[static_cast<std::size_t>(node)].position;
    const double span = m_maxX - m_minX;
    const double x = span > 0 ? Margin + (at.x - m_minX) / span * (width() - 2.0 * Margin) : width() / 2.0;
    const double y = m_layers > 1 ? Margin + at.layer * (height() - 2.0 * Margin) / (m_layers - 1) : height() / 2.0;
    return {x, y};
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
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    painter.setFont(small);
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
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace stablematch
