#include "ui/matching_grid.h"

#include "text/nice_step.h"
#include "ui/picture_file.h"
#include "ui/plain_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace stablematch {

namespace {

constexpr int Margin = 4;
const QColor MenColour(37, 99, 200);
const QColor WomenColour(224, 112, 24);
const QColor MatchedColour(20, 20, 20);
const QColor BlockingColour(215, 25, 32);
const QColor SwappedColour(0, 150, 70);
const QRgb PaleShade = qRgb(245, 245, 245); // neither would rather have the other
// Beyond this many device pixels (a zoomed grid) the cells are drawn as shapes, not kept
// as a picture of the whole grid.
constexpr double MostShadedPixels = 4e6;

// A rank's shade: a first choice is the full colour, the last choice nearly white.
QRgb shade(const QColor& colour, int rank, int n)
{
    const double preference = n <= 1 ? 1.0 : static_cast<double>(n - rank) / (n - 1);
    const double strength = 0.12 + 0.78 * preference;
    const auto mix = [strength](int channel) { return static_cast<int>(255 - (255 - channel) * strength + 0.5); };
    return qRgb(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QRgb blend(QRgb a, QRgb b) { return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2); }

// The smallest whole step of 1, 2, 5, 10, 20, 50, … at which numbers spaced that many cells
// apart fit, 10000 at most.
int stepFor(int cell, int needed)
{
    constexpr int Largest = 10000;
    if (cell <= 0)
        return Largest;
    return static_cast<int>(std::min<double>(Largest, niceStep(std::max(1.0, static_cast<double>(needed) / cell))));
}

// The room a legend item's swatch takes before its text; a note (no colour) has none, so that
// a long explanation can go on a line of its own instead of being cut off.
int swatchWidth(const QColor& colour, int box) { return colour.isValid() ? box + 4 : 0; }

QString ordinalRank(int rank, int n) { return MatchingGrid::tr("%1 of %2").arg(rank).arg(n); }

// Black or white, whichever reads better on a background.
QColor textOn(QRgb background) { return qGray(background) < 128 ? Qt::white : Qt::black; }

constexpr double ZoomStep = 1.25;

// A grid is a table to a screen reader; its name and description come from the widget.
// The description is made when asked for: the grid changes with every swap of a run.
class GridAccessible final : public QAccessibleWidget {
public:
    explicit GridAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<const MatchingGrid*>(widget())->readerDescription();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("stablematch::MatchingGrid") && object != nullptr && object->isWidgetType())
        return new GridAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

MatchingGrid::MatchingGrid(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gridAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Matching grid"));

    const auto addAction = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut); // while the grid is on show
        connect(action, &QAction::triggered, this, slot);
        QWidget::addAction(action);
        return action;
    };
    addAction(tr("Zoom in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &MatchingGrid::zoomIn);
    addAction(tr("Zoom out"), {QKeySequence::ZoomOut}, &MatchingGrid::zoomOut);
    addAction(tr("Fit the view"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(1); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    QWidget::addAction(separator);
    addAction(tr("Save the grid as a picture…"), {}, &MatchingGrid::saveImageWithDialog);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == this || now == this || (focusProxy() != nullptr && (old == focusProxy() || now == focusProxy())))
            update();
    });
}

QSize MatchingGrid::sizeHint() const { return {320, 320}; }

QSize MatchingGrid::minimumSizeHint() const { return {120, 120}; }

void MatchingGrid::setInstance(const Instance& instance)
{
    m_instance = instance;
    m_matching.clear();
    m_husband.clear();
    m_blocking.clear();
    m_swappedMen.clear();
    m_blockingMask.assign(static_cast<std::size_t>(instance.n) * static_cast<std::size_t>(instance.n), 0);
    m_shadedValid = false;
    update();
}

void MatchingGrid::clear() { setInstance({}); }

void MatchingGrid::setNames(PeopleNames names)
{
    m_names = std::move(names);
    update();
}

namespace {

QString personText(const std::vector<std::string>& names, int person)
{
    const auto at = static_cast<std::size_t>(person - 1);
    if (person >= 1 && at < names.size() && !names[at].empty())
        return QStringLiteral("%1 (%2)").arg(person).arg(inSentence(QString::fromStdString(names[at])));
    return QString::number(person);
}

} // namespace

QString MatchingGrid::manText(int man) const { return personText(m_names.men, man); }

QString MatchingGrid::womanText(int woman) const { return personText(m_names.women, woman); }

void MatchingGrid::setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen)
{
    if (m_shading == Shading::AbovePartner)
        m_shadedValid = false;
    for (const BlockingPair& pair : m_blocking)
        m_blockingMask[static_cast<std::size_t>((pair.man - 1) * m_instance.n + pair.woman - 1)] = 0;
    m_matching = matching;
    m_husband.assign(static_cast<std::size_t>(m_instance.n), 0);
    for (std::size_t man = 0; man < m_matching.size(); ++man) {
        if (m_matching[man] >= 1 && m_matching[man] <= m_instance.n)
            m_husband[static_cast<std::size_t>(m_matching[man] - 1)] = static_cast<int>(man) + 1;
    }
    m_blocking = std::move(blocking);
    m_swappedMen = std::move(swappedMen);
    for (const BlockingPair& pair : m_blocking)
        m_blockingMask[static_cast<std::size_t>((pair.man - 1) * m_instance.n + pair.woman - 1)] = 1;
    update();
}

QString MatchingGrid::readerDescription() const
{
    const int n = m_instance.n;
    if (n == 0)
        return tr("Empty until a run: then the matching, men in rows and women in columns.");
    QString text = tr("%1 men in rows, %1 women in columns.").arg(n);
    if (!m_matching.empty()) {
        QStringList pairs;
        for (std::size_t man = 0; man < m_matching.size(); ++man)
            pairs += tr("man %1 with woman %2").arg(manText(static_cast<int>(man) + 1), womanText(m_matching[man]));
        text += QLatin1Char(' ') + tr("Matched: %1.").arg(pairs.join(QStringLiteral(", ")));
        text += QLatin1Char(' ')
                + (m_blocking.empty() ? tr("Stable, no blocking pair.")
                                      : tr("%n blocking pair(s).", nullptr, static_cast<int>(m_blocking.size())));
    }
    return text;
}

void MatchingGrid::setShading(Shading shading)
{
    m_shading = shading;
    m_shadedValid = false;
    update();
}

QSize MatchingGrid::fitSize() const
{
    if (const auto* area = qobject_cast<const QScrollArea*>(parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr))
        return area->viewport()->size();
    return size();
}

double MatchingGrid::largestZoom() const
{
    // Enough for cells of about five lines of text each way.
    const QSize fit = fitSize();
    const int room = std::max(40, std::min(fit.width(), fit.height()));
    return std::max(1.0, 5.0 * fontMetrics().height() * std::max(1, m_instance.n) / room);
}

void MatchingGrid::setZoom(double zoom) { applyZoom(zoom, QPointF(-1, -1)); }

void MatchingGrid::zoomIn() { applyZoom(m_zoom * ZoomStep, QPointF(-1, -1)); }

void MatchingGrid::zoomOut() { applyZoom(m_zoom / ZoomStep, QPointF(-1, -1)); }

// anchor: the point of the grid that stays under the mouse, or (-1, -1) for the view's centre.
void MatchingGrid::applyZoom(double zoom, QPointF anchor)
{
    zoom = std::clamp(zoom, 1.0, largestZoom());
    if (zoom > 0.99 && zoom < 1.01)
        zoom = 1;
    auto* area = qobject_cast<QScrollArea*>(parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr);
    const QSize fit = fitSize();
    const QPointF inView = anchor.x() < 0 ? QPointF(fit.width() / 2.0, fit.height() / 2.0) : anchor + QPointF(pos());
    const QPointF where = anchor.x() < 0 ? inView - QPointF(pos()) : anchor;
    const QPointF relative(where.x() / std::max(1, width()), where.y() / std::max(1, height()));
    m_zoom = zoom;
    if (zoom == 1) {
        setMinimumSize(0, 0);
    } else {
        setMinimumSize(QSize(static_cast<int>(fit.width() * zoom), static_cast<int>(fit.height() * zoom)));
    }
    if (area != nullptr) {
        resize(zoom == 1 ? fit : minimumSize());
        area->horizontalScrollBar()->setValue(static_cast<int>(relative.x() * width() - inView.x()));
        area->verticalScrollBar()->setValue(static_cast<int>(relative.y() * height() - inView.y()));
    }
    update();
}

void MatchingGrid::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    const double steps = event->angleDelta().y() / 120.0;
    applyZoom(m_zoom * std::pow(ZoomStep, steps), event->position());
    event->accept();
}

bool MatchingGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll area's view changed size: a zoomed grid keeps its zoom of the new size.
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_zoom != 1)
        setMinimumSize(QSize(static_cast<int>(fitSize().width() * m_zoom), static_cast<int>(fitSize().height() * m_zoom)));
    return QWidget::eventFilter(watched, event);
}

bool MatchingGrid::isMatched(int man, int woman) const
{
    return static_cast<int>(m_matching.size()) >= man && m_matching[static_cast<std::size_t>(man - 1)] == woman;
}

bool MatchingGrid::isBlocking(int man, int woman) const
{
    return m_blockingMask[static_cast<std::size_t>((man - 1) * m_instance.n + woman - 1)] != 0;
}

MatchingGrid::Layout MatchingGrid::layout() const
{
    Layout grid;
    grid.n = std::max(1, m_instance.n);
    const QFontMetrics metrics = fontMetrics();
    const int numberWidth = metrics.horizontalAdvance(QString::number(grid.n));
    grid.left = Margin + numberWidth + 4;
    grid.top = Margin + metrics.height() + 2;
    if (m_legendWidth != width() || m_legendShading != m_shading) {
        m_legendLineCount = static_cast<int>(legendLines(width()).size());
        m_legendWidth = width();
        m_legendShading = m_shading;
    }
    const int legend = m_legendLineCount * metrics.height() + 6;
    const int across = std::max(grid.n, width() - grid.left - Margin);
    const int down = std::max(grid.n, height() - grid.top - legend - Margin);
    grid.width = std::min(across, 3 * down);
    grid.height = std::min(down, 2 * across);
    grid.rowStep = stepFor(grid.height / grid.n, metrics.height());
    grid.columnStep = stepFor(grid.width / grid.n, numberWidth + 4);
    grid.legendTop = grid.rowEdge(grid.n) + 4;
    return grid;
}

QRect MatchingGrid::cellRect(int man, int woman) const { return cellRect(layout(), man, woman); }

QRect MatchingGrid::cellRect(const Layout& grid, int man, int woman) const
{
    const int left = grid.columnEdge(woman - 1);
    const int top = grid.rowEdge(man - 1);
    return {left, top, grid.columnEdge(woman) - left, grid.rowEdge(man) - top};
}

std::optional<BlockingPair> MatchingGrid::cellAt(QPoint point) const
{
    if (m_instance.n == 0)
        return std::nullopt;
    const Layout grid = layout();
    if (point.x() < grid.left || point.y() < grid.top || point.x() >= grid.columnEdge(grid.n)
        || point.y() >= grid.rowEdge(grid.n))
        return std::nullopt;
    int woman = (point.x() - grid.left) * grid.n / grid.width;
    while (grid.columnEdge(woman + 1) <= point.x())
        ++woman;
    while (grid.columnEdge(woman) > point.x())
        --woman;
    int man = (point.y() - grid.top) * grid.n / grid.height;
    while (grid.rowEdge(man + 1) <= point.y())
        ++man;
    while (grid.rowEdge(man) > point.y())
        --man;
    return BlockingPair{man + 1, woman + 1};
}

QString MatchingGrid::describeCell(int man, int woman) const
{
    const int n = m_instance.n;
    QString text = tr("Man %1 and woman %2\nHe ranks her %3; she ranks him %4.")
                       .arg(manText(man), womanText(woman), ordinalRank(m_instance.maleRank(man, woman), n),
                            ordinalRank(m_instance.femaleRank(woman, man), n));
    if (isMatched(man, woman))
        text += tr("\nMatched to each other.");
    else if (!m_matching.empty() && isBlocking(man, woman))
        text += tr("\nA blocking pair: each prefers the other to their partner.");
    return text;
}

bool MatchingGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_legendWidth = -1;
        m_shadedValid = false;
    }
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
        // Scrolling moves the numbers kept at the view's edges: draw afresh rather than shift.
        if (auto* area = qobject_cast<QScrollArea*>(parentWidget()->parentWidget())) {
            for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
        }
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<BlockingPair> at = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), plainToolTip(describeCell(at->man, at->woman)), this,
                               cellRect(at->man, at->woman));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

std::pair<QRgb, QRgb> MatchingGrid::cellShades(int man, int woman) const
{
    const int n = m_instance.n;
    if (m_shading == Shading::AbovePartner) {
        // Strong where one would rather have the other than their partner, pale elsewhere.
        QRgb his = PaleShade;
        QRgb hers = his;
        if (static_cast<int>(m_matching.size()) >= man) {
            const int partner = m_matching[static_cast<std::size_t>(man - 1)];
            if (partner >= 1 && partner != woman && m_instance.maleRank(man, woman) < m_instance.maleRank(man, partner))
                his = shade(MenColour, 1, 2);
            const int other = m_husband[static_cast<std::size_t>(woman - 1)];
            if (other != 0 && other != man && m_instance.femaleRank(woman, man) < m_instance.femaleRank(woman, other))
                hers = shade(WomenColour, 1, 2);
        }
        return {his, hers};
    }
    QRgb his = shade(MenColour, m_instance.maleRank(man, woman), n);
    QRgb hers = shade(WomenColour, m_instance.femaleRank(woman, man), n);
    if (m_shading == Shading::WomansRank)
        his = hers;
    else if (m_shading == Shading::MansRank)
        hers = his;
    return {his, hers};
}

const QImage& MatchingGrid::shadedCells(const Layout& grid, qreal pixelRatio)
{
    if (m_shadedValid && m_shadedCell == QSize(grid.width, grid.height) && m_shadedRatio == pixelRatio)
        return m_shaded;
    const int n = m_instance.n;
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<QRgb> his(cells);
    std::vector<QRgb> hers(cells);
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            const auto at = static_cast<std::size_t>((man - 1) * n + woman - 1);
            std::tie(his[at], hers[at]) = cellShades(man, woman);
        }
    }
    // Halves of a cell smaller than this many screen pixels would be specks: blend the two.
    const bool split = grid.smallestCell() * pixelRatio >= 4;
    if (!split) {
        // Who prefers whom keeps its colour whole in a speck, for either side alone.
        const QRgb pale = PaleShade;
        for (std::size_t at = 0; at < cells; ++at) {
            if (m_shading == Shading::AbovePartner && (his[at] == pale) != (hers[at] == pale))
                his[at] = hers[at] = his[at] == pale ? hers[at] : his[at];
            else
                his[at] = hers[at] = blend(his[at], hers[at]);
        }
    }
    // Each device pixel column's woman and its place in her column, likewise for the rows.
    struct Span {
        int person;
        int offset;
        int size;
    };
    const auto spans = [n, pixelRatio](int start, auto edge) {
        const auto device = [&](int i) { return static_cast<int>(std::lround((edge(i) - start) * pixelRatio)); };
        std::vector<Span> result(static_cast<std::size_t>(device(n)));
        for (int person = 0; person < n; ++person) {
            const int from = device(person);
            const int to = device(person + 1);
            for (int pixel = from; pixel < to; ++pixel)
                result[static_cast<std::size_t>(pixel)] = {person, pixel - from, to - from};
        }
        return result;
    };
    const std::vector<Span> columns = spans(grid.left, [&grid](int i) { return grid.columnEdge(i); });
    const std::vector<Span> rows = spans(grid.top, [&grid](int i) { return grid.rowEdge(i); });
    const int width = static_cast<int>(columns.size());
    const int height = static_cast<int>(rows.size());
    m_shaded = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(m_shaded.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Span& column = columns[static_cast<std::size_t>(x)];
            const auto at = static_cast<std::size_t>(row.person * n + column.person);
            // Above the cell's diagonal his rank, below it hers.
            const bool upper = (column.offset + 1) * row.size + (row.offset + 1) * column.size <= column.size * row.size;
            line[x] = upper ? his[at] : hers[at];
        }
    }
    m_shaded.setDevicePixelRatio(pixelRatio);
    m_shadedCell = QSize(grid.width, grid.height);
    m_shadedRatio = pixelRatio;
    m_shadedValid = true;
    return m_shaded;
}

void MatchingGrid::paintCellsIn(QPainter& painter, const Layout& grid, const QRect& view) const
{
    const auto first = [](int from, int n, auto edge) {
        int i = 0;
        while (i < n - 1 && edge(i + 1) <= from)
            ++i;
        return i;
    };
    const int firstMan = first(view.top(), grid.n, [&grid](int i) { return grid.rowEdge(i); });
    const int firstWoman = first(view.left(), grid.n, [&grid](int i) { return grid.columnEdge(i); });
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int man = firstMan + 1; man <= grid.n && grid.rowEdge(man - 1) <= view.bottom(); ++man) {
        for (int woman = firstWoman + 1; woman <= grid.n && grid.columnEdge(woman - 1) <= view.right(); ++woman) {
            const QRect cell = cellRect(grid, man, woman);
            const auto [his, hers] = cellShades(man, woman);
            painter.fillRect(cell, QColor(hers));
            painter.setBrush(QColor(his));
            const QPoint corners[] = {cell.topLeft(), cell.topRight() + QPoint(1, 0), cell.bottomLeft() + QPoint(0, 1)};
            painter.drawPolygon(corners, 3);
        }
    }
    painter.restore();
}

std::vector<MatchingGrid::LegendItem> MatchingGrid::legendItems() const
{
    std::vector<LegendItem> items{{MatchedColour, false, tr("matched")},
                                  {BlockingColour, true, tr("blocking pair")},
                                  {SwappedColour, true, tr("just swapped")}};
    switch (m_shading) {
    case Shading::BothRanks:
        items.push_back({MenColour, false, tr("his rank (upper left)")});
        items.push_back({WomenColour, false, tr("her rank (lower right)")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::MansRank:
        items.push_back({MenColour, false, tr("his rank")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::WomansRank:
        items.push_back({WomenColour, false, tr("her rank")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::AbovePartner:
        items.push_back({QColor(shade(MenColour, 1, 2)), false, tr("he prefers her to his partner")});
        items.push_back({QColor(shade(WomenColour, 1, 2)), false, tr("she prefers him to her partner")});
        break;
    }
    return items;
}

std::vector<std::vector<MatchingGrid::LegendItem>> MatchingGrid::legendLines(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int box = metrics.height() - 4;
    std::vector<std::vector<LegendItem>> lines(1);
    int x = Margin;
    for (LegendItem& item : legendItems()) {
        const int wide = swatchWidth(item.colour, box) + metrics.horizontalAdvance(item.text) + 12;
        if (x + wide - 12 > width - Margin && !lines.back().empty()) {
            lines.emplace_back();
            x = Margin;
        }
        lines.back().push_back(std::move(item));
        x += wide;
    }
    return lines;
}

void MatchingGrid::paintLegend(QPainter& painter, int top) const
{
    const QFontMetrics metrics = fontMetrics();
    const int box = metrics.height() - 4;
    for (const std::vector<LegendItem>& line : legendLines(width())) {
        int x = Margin;
        for (const LegendItem& item : line) {
            const QRect swatch(x, top + 2, box, box);
            // A note on the shading (no colour) is its text alone.
            if (item.colour.isValid() && item.outline) {
                painter.setPen(QPen(item.colour, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(swatch.adjusted(1, 1, -1, -1));
            } else if (item.colour.isValid()) {
                painter.fillRect(swatch, item.colour);
                painter.setPen(palette().color(QPalette::Mid));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(swatch);
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(x + swatchWidth(item.colour, box), top + metrics.ascent(), item.text);
            x += swatchWidth(item.colour, box) + metrics.horizontalAdvance(item.text) + 12;
        }
        top += metrics.height();
    }
}

MatchingGrid::RankFit MatchingGrid::rankFit(const Layout& grid) const
{
    const QFontMetrics metrics = fontMetrics();
    const int digits = metrics.horizontalAdvance(QString::number(grid.n));
    const int cellWidth = grid.width / grid.n;
    const int cellHeight = grid.height / grid.n;
    if (cellHeight < metrics.height() || cellWidth < digits + 4)
        return RankFit::None;
    if (cellHeight >= 2 * metrics.height() + 2 && cellWidth >= 2 * digits + 6)
        return RankFit::TwoLines;
    // Beside the matching's mark, the square in the cell's middle (see paintEvent).
    const int smaller = std::min(cellWidth, cellHeight);
    const int mark = smaller >= 12 ? smaller - 2 * (smaller / 3) : smaller;
    if (cellWidth >= 2 * digits + mark + 6)
        return RankFit::OneLine;
    if (m_shading == Shading::MansRank || m_shading == Shading::WomansRank)
        return RankFit::Single;
    return RankFit::None;
}

bool MatchingGrid::bothRanksFit() const
{
    if (m_instance.n == 0)
        return true;
    return layout().smallestCell() * devicePixelRatioF() >= 4;
}

bool MatchingGrid::showsRanks() const { return m_instance.n > 0 && rankFit(layout()) != RankFit::None; }

// The ranks in the cells, as many as fit: both on two lines (his upper left, hers lower
// right), both on one line (his left, hers right), or the one the shading shows.
void MatchingGrid::paintRanks(QPainter& painter, const Layout& grid) const
{
    const int n = grid.n;
    const RankFit fit = rankFit(grid);
    if (fit == RankFit::None)
        return;
    const bool twoLines = fit == RankFit::TwoLines;
    const bool oneLine = fit == RankFit::OneLine;
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            const QRect cell = cellRect(grid, man, woman);
            const auto [his, hers] = cellShades(man, woman);
            const QString hisRank = QString::number(m_instance.maleRank(man, woman));
            const QString herRank = QString::number(m_instance.femaleRank(woman, man));
            if (twoLines || oneLine) {
                const QRect box = cell.adjusted(2, twoLines ? 1 : 0, -2, twoLines ? -1 : 0);
                const int upper = static_cast<int>(twoLines ? Qt::AlignTop : Qt::AlignVCenter);
                const int lower = static_cast<int>(twoLines ? Qt::AlignBottom : Qt::AlignVCenter);
                painter.setPen(textOn(his));
                painter.drawText(box, static_cast<int>(Qt::AlignLeft) | upper, hisRank);
                painter.setPen(textOn(hers));
                painter.drawText(box, static_cast<int>(Qt::AlignRight) | lower, herRank);
            } else if (!isMatched(man, woman)) {
                painter.setPen(textOn(his));
                painter.drawText(cell, Qt::AlignCenter, m_shading == Shading::MansRank ? hisRank : herRank);
            }
        }
    }
}

void MatchingGrid::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int n = m_instance.n;
    if (n == 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Press RUN: the matching is drawn here, men in rows and women in columns."));
        return;
    }
    const Layout grid = layout();
    const int right = grid.columnEdge(n);
    const int bottom = grid.rowEdge(n);
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (static_cast<double>(grid.width) * grid.height * ratio * ratio <= MostShadedPixels) {
        painter.drawImage(QPointF(grid.left, grid.top), shadedCells(grid, ratio));
    } else {
        m_shaded = QImage(); // a zoomed grid draws only the cells in view, two triangles each
        m_shadedValid = false;
        paintCellsIn(painter, grid, visibleRegion().boundingRect());
    }

    // Lines between cells while they are large enough to spare a pixel.
    const int smaller = grid.smallestCell();
    if (smaller >= 6) {
        painter.setPen(QColor(90, 90, 90, 90)); // seen on pale and dark cells alike
        for (int i = 0; i <= n; ++i) {
            painter.drawLine(grid.columnEdge(i), grid.top, grid.columnEdge(i), bottom);
            painter.drawLine(grid.left, grid.rowEdge(i), right, grid.rowEdge(i));
        }
    }

    paintRanks(painter, grid);

    // The men of the last swap: their whole rows outlined, under the marks of the cells.
    for (const int man : m_swappedMen) {
        painter.setPen(QPen(SwappedColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(grid.left - 1, grid.rowEdge(man - 1) - 1, right - grid.left + 1,
                               grid.rowEdge(man) - grid.rowEdge(man - 1) + 1));
    }
    // The matching: a black square in the cell (the whole cell when it is tiny).
    const int inset = smaller >= 12 ? smaller / 3 : smaller >= 6 ? smaller / 4 : 0;
    for (int man = 1; man <= static_cast<int>(m_matching.size()); ++man) {
        if (m_matching[static_cast<std::size_t>(man - 1)] < 1)
            continue; // not matched yet (a replay of proposals)
        const QRect box = cellRect(grid, man, m_matching[static_cast<std::size_t>(man - 1)]);
        const int wider = smaller >= 6 ? (box.width() - box.height()) / 2 : 0; // a square in the middle
        painter.fillRect(box.adjusted(inset + std::max(0, wider), inset + std::max(0, -wider), -inset - std::max(0, wider),
                                      -inset - std::max(0, -wider)),
                         MatchedColour);
    }
    // Blocking pairs: a red frame, or the whole cell red when a frame would hide it.
    for (const BlockingPair& pair : m_blocking) {
        const QRect box = cellRect(grid, pair.man, pair.woman);
        if (smaller >= 6) {
            const int pen = smaller >= 16 ? 3 : 2;
            painter.setPen(QPen(BlockingColour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
        } else {
            painter.fillRect(box, BlockingColour);
        }
    }
    // Row and column numbers: 1, then every step. A zoomed grid keeps them at the edges of
    // the part in view, over the cells.
    const QRect view = m_zoom > 1 ? visibleRegion().boundingRect() : rect();
    const int dx = view.left();
    const int dy = view.top();
    const QFontMetrics metrics = fontMetrics();
    if (m_zoom > 1) {
        painter.fillRect(QRect(dx, dy, view.width(), grid.top - 1), palette().color(QPalette::Window));
        painter.fillRect(QRect(dx, dy, grid.left - 1, view.height()), palette().color(QPalette::Window));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 1; i <= n; ++i) {
        if (i != 1 && i % grid.rowStep != 0)
            continue;
        const int centre = (grid.rowEdge(i - 1) + grid.rowEdge(i)) / 2;
        if (centre - dy < grid.top)
            continue; // under the column numbers
        const QRect row(dx, centre - metrics.height() / 2, grid.left - 4, metrics.height());
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
    }
    for (int i = 1; i <= n; ++i) {
        if (i != 1 && i % grid.columnStep != 0)
            continue;
        const int centre = (grid.columnEdge(i - 1) + grid.columnEdge(i)) / 2;
        const int textWidth = metrics.horizontalAdvance(QString::number(i));
        if (centre - textWidth / 2 - dx < grid.left - 2 && m_zoom > 1)
            continue; // under the row numbers
        painter.drawText(centre - textWidth / 2, dy + Margin + metrics.ascent(), QString::number(i));
    }
    paintLegend(painter, grid.legendTop);
    // The keyboard's focus (held by the replay slider for the grid): a frame round the grid.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(grid.left - 3, grid.top - 3, right - grid.left + 5, bottom - grid.top + 5));
    }
}

Expected<void> MatchingGrid::saveImage(const QString& fileName)
{
    return saveWidgetPicture(*this, fileName, tr("Matching grid"), readerDescription());
}

void MatchingGrid::saveImageWithDialog()
{
    saveWidgetPictureWithDialog(*this, tr("Save the Grid"), QStringLiteral("matching.png"), tr("Matching grid"),
                                readerDescription());
}

} // namespace stablematch
