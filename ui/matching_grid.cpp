#include "ui/matching_grid.h"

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
#include <cmath>
#include <utility>

namespace stablematch {

namespace {

QColor qColour(GridColour colour) { return {colour.red, colour.green, colour.blue}; }

QRgb rgb(GridColour colour) { return qRgb(colour.red, colour.green, colour.blue); }

QRect qRect(GridRect rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Beyond this many device pixels (a zoomed grid) the cells are drawn as shapes, not kept
// as a picture of the whole grid.
constexpr double MostShadedPixels = 4e6;

// The room a legend item's swatch takes before its text; a note (no colour) has none, so that
// a long explanation can go on a line of its own instead of being cut off.
int swatchWidth(const QColor& colour, int box) { return colour.isValid() ? box + 4 : 0; }

QString ordinalRank(int rank, int n) { return MatchingGrid::tr("%1 of %2").arg(rank).arg(n); }

// Black or white, whichever reads better on a background.
QColor textOn(GridColour background) { return isDark(background) ? Qt::white : Qt::black; }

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
    m_cells.setInstance(instance);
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
        m_shadedValid = false; // the only shading that depends on the matching
    m_cells.setMatching(matching, std::move(blocking), std::move(swappedMen));
    update();
}

QString MatchingGrid::readerDescription() const
{
    const int n = m_cells.n();
    if (n == 0)
        return tr("Empty until a run: then the matching, men in rows and women in columns.");
    QString text = tr("%1 men in rows, %1 women in columns.").arg(n);
    const Matching& matching = m_cells.matching();
    if (!matching.empty()) {
        QStringList pairs;
        for (std::size_t man = 0; man < matching.size(); ++man)
            pairs += tr("man %1 with woman %2").arg(manText(static_cast<int>(man) + 1), womanText(matching[man]));
        text += QLatin1Char(' ') + tr("Matched: %1.").arg(pairs.join(QStringLiteral(", ")));
        const auto blocking = static_cast<int>(m_cells.blockingPairs().size());
        text += QLatin1Char(' ')
                + (blocking == 0 ? tr("Stable, no blocking pair.") : tr("%n blocking pair(s).", nullptr, blocking));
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
    const QSize fit = fitSize();
    return stablematch::largestZoom(m_cells.n(), fontMetrics().height(), fit.width(), fit.height());
}

void MatchingGrid::setZoom(double zoom) { applyZoom(zoom, QPointF(-1, -1)); }

void MatchingGrid::zoomIn() { applyZoom(m_zoom * ZoomStep, QPointF(-1, -1)); }

void MatchingGrid::zoomOut() { applyZoom(m_zoom / ZoomStep, QPointF(-1, -1)); }

// anchor: the point of the grid that stays under the mouse, or (-1, -1) for the view's centre.
void MatchingGrid::applyZoom(double zoom, QPointF anchor)
{
    zoom = boundedZoom(zoom, largestZoom());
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

GridTextSize MatchingGrid::textSize() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.height(), metrics.horizontalAdvance(QString::number(std::max(1, m_cells.n())))};
}

GridLayout MatchingGrid::layout() const
{
    if (m_legendWidth != width() || m_legendShading != m_shading) {
        m_legendLineCount = static_cast<int>(legendLines(width()).size());
        m_legendWidth = width();
        m_legendShading = m_shading;
    }
    return gridLayout(m_cells.n(), width(), height(), textSize(), m_legendLineCount);
}

QRect MatchingGrid::cellRect(int man, int woman) const { return qRect(layout().cell(man, woman)); }

std::optional<BlockingPair> MatchingGrid::cellAt(QPoint point) const
{
    if (m_cells.n() == 0)
        return std::nullopt;
    return layout().cellAt(point.x(), point.y());
}

QString MatchingGrid::describeCell(int man, int woman) const
{
    const Instance& instance = m_cells.instance();
    QString text = tr("Man %1 and woman %2\nHe ranks her %3; she ranks him %4.")
                       .arg(manText(man), womanText(woman), ordinalRank(instance.maleRank(man, woman), instance.n),
                            ordinalRank(instance.femaleRank(woman, man), instance.n));
    if (m_cells.isMatched(man, woman))
        text += tr("\nMatched to each other.");
    else if (!m_cells.matching().empty() && m_cells.isBlocking(man, woman))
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

const QImage& MatchingGrid::shadedCells(const GridLayout& grid, qreal pixelRatio)
{
    if (m_shadedValid && m_shadedCell == QSize(grid.width, grid.height) && m_shadedRatio == pixelRatio)
        return m_shaded;
    const int n = m_cells.n();
    const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<QRgb> his(count);
    std::vector<QRgb> hers(count);
    const bool split = grid.splitsCells(pixelRatio);
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            const auto at = static_cast<std::size_t>((man - 1) * n + woman - 1);
            const CellShades shades = m_cells.shades(man, woman, m_shading);
            if (split) {
                his[at] = rgb(shades.his);
                hers[at] = rgb(shades.hers);
            } else {
                his[at] = hers[at] = rgb(speckColour(shades, m_shading));
            }
        }
    }
    const std::vector<GridPixelSpan> columns = grid.columnSpans(pixelRatio);
    const std::vector<GridPixelSpan> rows = grid.rowSpans(pixelRatio);
    const int width = static_cast<int>(columns.size());
    const int height = static_cast<int>(rows.size());
    m_shaded = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const GridPixelSpan& row = rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(m_shaded.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const GridPixelSpan& column = columns[static_cast<std::size_t>(x)];
            const auto at = static_cast<std::size_t>(row.person * n + column.person);
            line[x] = inUpperHalf(column, row) ? his[at] : hers[at];
        }
    }
    m_shaded.setDevicePixelRatio(pixelRatio);
    m_shadedCell = QSize(grid.width, grid.height);
    m_shadedRatio = pixelRatio;
    m_shadedValid = true;
    return m_shaded;
}

void MatchingGrid::paintCellsIn(QPainter& painter, const GridLayout& grid, const QRect& view) const
{
    const GridCellRange cells = grid.cellsMeeting({view.left(), view.top(), view.width(), view.height()});
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int man = cells.firstMan; man <= cells.lastMan; ++man) {
        for (int woman = cells.firstWoman; woman <= cells.lastWoman; ++woman) {
            const QRect cell = qRect(grid.cell(man, woman));
            const CellShades shades = m_cells.shades(man, woman, m_shading);
            painter.fillRect(cell, qColour(shades.hers));
            painter.setBrush(qColour(shades.his));
            const QPoint corners[] = {cell.topLeft(), cell.topRight() + QPoint(1, 0), cell.bottomLeft() + QPoint(0, 1)};
            painter.drawPolygon(corners, 3);
        }
    }
    painter.restore();
}

std::vector<MatchingGrid::LegendItem> MatchingGrid::legendItems() const
{
    std::vector<LegendItem> items{{qColour(grid_colour::Matched), false, tr("matched")},
                                  {qColour(grid_colour::Blocking), true, tr("blocking pair")},
                                  {qColour(grid_colour::Swapped), true, tr("just swapped")}};
    switch (m_shading) {
    case Shading::BothRanks:
        items.push_back({qColour(grid_colour::Men), false, tr("his rank (upper left)")});
        items.push_back({qColour(grid_colour::Women), false, tr("her rank (lower right)")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::MansRank:
        items.push_back({qColour(grid_colour::Men), false, tr("his rank")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::WomansRank:
        items.push_back({qColour(grid_colour::Women), false, tr("her rank")});
        items.push_back({QColor(), false, tr("darker: preferred")});
        break;
    case Shading::AbovePartner:
        items.push_back({qColour(preferredShade(grid_colour::Men)), false, tr("he prefers her to his partner")});
        items.push_back({qColour(preferredShade(grid_colour::Women)), false, tr("she prefers him to her partner")});
        break;
    }
    return items;
}

std::vector<std::vector<MatchingGrid::LegendItem>> MatchingGrid::legendLines(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int box = metrics.height() - 4;
    std::vector<std::vector<LegendItem>> lines(1);
    int x = GridMargin;
    for (LegendItem& item : legendItems()) {
        const int wide = swatchWidth(item.colour, box) + metrics.horizontalAdvance(item.text) + 12;
        if (x + wide - 12 > width - GridMargin && !lines.back().empty()) {
            lines.emplace_back();
            x = GridMargin;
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
        int x = GridMargin;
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

bool MatchingGrid::bothRanksFit() const
{
    if (m_cells.n() == 0)
        return true;
    return layout().splitsCells(devicePixelRatioF());
}

bool MatchingGrid::showsRanks() const { return m_cells.n() > 0 && rankFit(layout(), textSize(), m_shading) != RankFit::None; }

// The ranks in the cells, as many as fit: both on two lines (his upper left, hers lower
// right), both on one line (his left, hers right), or the one the shading shows.
void MatchingGrid::paintRanks(QPainter& painter, const GridLayout& grid) const
{
    const int n = grid.n;
    const RankFit fit = rankFit(grid, textSize(), m_shading);
    if (fit == RankFit::None)
        return;
    const bool twoLines = fit == RankFit::TwoLines;
    const bool oneLine = fit == RankFit::OneLine;
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            const QRect cell = qRect(grid.cell(man, woman));
            const CellShades shades = m_cells.shades(man, woman, m_shading);
            const QString hisRank = QString::number(m_cells.instance().maleRank(man, woman));
            const QString herRank = QString::number(m_cells.instance().femaleRank(woman, man));
            if (twoLines || oneLine) {
                const QRect box = cell.adjusted(2, twoLines ? 1 : 0, -2, twoLines ? -1 : 0);
                const int upper = static_cast<int>(twoLines ? Qt::AlignTop : Qt::AlignVCenter);
                const int lower = static_cast<int>(twoLines ? Qt::AlignBottom : Qt::AlignVCenter);
                painter.setPen(textOn(shades.his));
                painter.drawText(box, static_cast<int>(Qt::AlignLeft) | upper, hisRank);
                painter.setPen(textOn(shades.hers));
                painter.drawText(box, static_cast<int>(Qt::AlignRight) | lower, herRank);
            } else if (!m_cells.isMatched(man, woman)) {
                painter.setPen(textOn(shades.his));
                painter.drawText(cell, Qt::AlignCenter, m_shading == Shading::MansRank ? hisRank : herRank);
            }
        }
    }
}

void MatchingGrid::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int n = m_cells.n();
    if (n == 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(GridMargin, GridMargin, -GridMargin, -GridMargin), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Press RUN: the matching is drawn here, men in rows and women in columns."));
        return;
    }
    const GridLayout grid = layout();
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
    for (const int man : m_cells.swappedMen()) {
        painter.setPen(QPen(qColour(grid_colour::Swapped), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(grid.left - 1, grid.rowEdge(man - 1) - 1, right - grid.left + 1,
                               grid.rowEdge(man) - grid.rowEdge(man - 1) + 1));
    }
    // The matching: a black square in the cell (the whole cell when it is tiny).
    const Matching& matching = m_cells.matching();
    for (int man = 1; man <= static_cast<int>(matching.size()); ++man) {
        const int woman = matching[static_cast<std::size_t>(man - 1)];
        if (woman < 1)
            continue; // not matched yet (a replay of proposals)
        painter.fillRect(qRect(grid.matchedMark(man, woman)), qColour(grid_colour::Matched));
    }
    // Blocking pairs: a red frame, or the whole cell red when a frame would hide it.
    for (const BlockingPair& pair : m_cells.blockingPairs()) {
        const QRect box = qRect(grid.cell(pair.man, pair.woman));
        if (smaller >= 6) {
            const int pen = smaller >= 16 ? 3 : 2;
            painter.setPen(QPen(qColour(grid_colour::Blocking), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
        } else {
            painter.fillRect(box, qColour(grid_colour::Blocking));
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
        painter.drawText(centre - textWidth / 2, dy + GridMargin + metrics.ascent(), QString::number(i));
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
