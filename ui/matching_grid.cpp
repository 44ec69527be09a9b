/*
 * Holds an instance, a matching, the people's names, a shading and legend settings, and draws them
 * as a grid of cells sized to the widget. Each query or paint works out a fresh GridLayout from
 * the widget's size, the text metrics and the legend's line count. Painting either stamps a cached
 * shaded image or, when that image does not suit the layout, draws only the cells in view, then
 * draws the lines, ranks, marks, numbers, legend and focus frame on top. Setters that change what
 * the cached shading depends on invalidate it before asking for a repaint. Zoom from the
 * shortcuts, the context menu and the Ctrl+wheel goes through zoomTo into m_zoom, capped by
 * largestZoom.
 */
#include "ui/matching_grid.h"

#include "ui/grid_accessible.h"
#include "ui/grid_descriptions.h"
#include "ui/grid_painting.h"
#include "ui/picture_file.h"
#include "ui/plain_text.h"
#include "window_model/people_names.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace stablematch {

MatchingGrid::MatchingGrid(QWidget* parent) : QWidget(parent)
{
    installGridAccessibility();
    // paintEvent fills the whole rectangle with the window colour first, so Qt need not clear the
    // background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Matching grid"));

    // Takes `slot` as `auto` so that member function pointers and lambdas can both be connected.
    // Each action is added to the widget, so the actions context menu lists it and its window-wide
    // shortcut works while the grid is shown.
    const auto addAction = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut); // while the grid is on show
        connect(action, &QAction::triggered, this, slot);
        QWidget::addAction(action);
        return action;
    };
    // Ctrl+= is bound beside the platform's zoom-in keys, so the unshifted key also zooms in.
    addAction(tr("Zoom in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &MatchingGrid::zoomIn);
    addAction(tr("Zoom out"), {QKeySequence::ZoomOut}, &MatchingGrid::zoomOut);
    // A zoom of 1 fits the grid to the scroll area's view.
    addAction(tr("Fit the view"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(1); });
    // Splits the zoom entries from the save entry in the context menu, which lists the actions in
    // the order they were added.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    QWidget::addAction(separator);
    addAction(tr("Save the grid as a picture…"), {}, &MatchingGrid::saveImageWithDialog);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // paintEvent draws the focus frame from hasFocus(), which follows a focus proxy. A repaint is
    // needed whenever focus enters or leaves the grid or its proxy; other focus moves are ignored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == this || now == this || (focusProxy() != nullptr && (old == focusProxy() || now == focusProxy())))
            update();
    });
}

QSize MatchingGrid::sizeHint() const { return {320, 320}; }

QSize MatchingGrid::minimumSizeHint() const { return {120, 120}; }

// New ranks change every cell's shade, so the cached image is dropped along with the old cells.
void MatchingGrid::setInstance(const Instance& instance)
{
    m_cells.setInstance(instance);
    m_shadedImage.invalidate();
    update();
}

void MatchingGrid::clear() { setInstance({}); }

void MatchingGrid::setNames(PeopleNames names)
{
    m_names = std::move(names);
    update();
}

void MatchingGrid::setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen)
{
    if (m_shading == Shading::AbovePartner)
        m_shadedImage.invalidate(); // the only shading that depends on the matching
    m_cells.setMatching(matching, std::move(blocking), std::move(swappedMen));
    update();
}

// Each shading gives every cell a different shade, so the cached image is dropped.
void MatchingGrid::setShading(Shading shading)
{
    m_shading = shading;
    m_shadedImage.invalidate();
    update();
}

// The legend's lines take room under the cells and change the layout, so the shaded image made for
// the old layout is dropped.
void MatchingGrid::setLegendShown(bool shown)
{
    m_legendShown = shown;
    m_shadedImage.invalidate();
    update();
}

void MatchingGrid::setMarkWords(GridMarkWords words)
{
    m_markWords = std::move(words);
    // The legend's words change its line count, which layout() reads through legendLines(), so
    // what m_legend kept from earlier measuring is dropped.
    m_legend.forget();
    updateGeometry();
    update();
}

QString MatchingGrid::readerDescription() const { return describeGrid(m_cells, m_names); }

QString MatchingGrid::describeCell(int man, int woman) const { return describeGridCell(m_cells, m_names, man, woman); }

// Builds the same GridScene that paintEvent builds, so the heading text returned is the text
// drawn, cut to the same width.
QString MatchingGrid::rowHeading(int man) const
{
    const GridLayout grid = layout();
    const QFontMetrics metrics = fontMetrics();
    return rowHeadingText(GridScene{m_cells, grid, m_shading, palette(), metrics, textSize(), m_names}, man);
}

QString MatchingGrid::columnName(int woman) const
{
    const GridLayout grid = layout();
    const QFontMetrics metrics = fontMetrics();
    return columnNameText(GridScene{m_cells, grid, m_shading, palette(), metrics, textSize(), m_names}, woman);
}

GridTextSize MatchingGrid::textSize() const
{
    const QFontMetrics metrics = fontMetrics();
    const int n = m_cells.n();
    // numberWidth is the width of the longest number, n itself; with n = 0 it measures "1", so it
    // is never the width of an empty string.
    GridTextSize size{metrics.height(), metrics.horizontalAdvance(QString::number(std::max(1, n)))};
    // Named men: the row headings as wide as the widest "3 Adam", but at most a quarter of the
    // grid's width (longer names are cut short, whole in the heading's tooltip). A quarter too
    // narrow for a few letters of a name leaves the numbers alone: "3 …" says no more than "3".
    if (anyNamed(m_names.men)) {
        int widest = 0;
        for (int man = 1; man <= n; ++man)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(personHeading(m_names.men, man))));
        // For example, at a width of 800 the room is 200: names whose widest heading measures 150
        // get 150. At a width of 100 the room is 25 (or numberWidth if wider). If "3 Abc…"
        // measures 60 and the widest name 150, the room is below min(150, 60), so the headings
        // stay numbers.
        const int room = std::max(size.numberWidth, width() / 4);
        const int fewLetters = metrics.horizontalAdvance(QStringLiteral("%1 Abc\u2026").arg(n));
        if (room >= std::min(widest, fewLetters))
            size.rowHeadingWidth = std::min(widest, room);
    }
    // Named women: their names under the column numbers, while there are few enough columns
    // and each is wide enough for a name to show a few letters; else the line would stay empty.
    if (anyNamed(m_names.women) && n <= GridNamedColumns) {
        size.columnHeadingLines = 2;
        // A trial layout with the two-line headings tells how wide a column would be once the
        // extra heading line takes its height.
        const GridLayout named = gridLayout(n, width(), height(), size, legendLines());
        // The 2 px keep a name clear of the column's edges. For example, a 30 px column leaves 28
        // px; if "Abc…" needs 32 px, the names' line is dropped and the headings keep one line.
        if (named.columnEdge(1) - named.columnEdge(0) - 2 < metrics.horizontalAdvance(QStringLiteral("Abc\u2026")))
            size.columnHeadingLines = 1;
    }
    return size;
}

int MatchingGrid::legendLines() const
{
    // With the legend hidden it takes no lines, so the cells get that height.
    return m_legendShown ? m_legend.lineCount(fontMetrics(), m_shading, m_markWords, width()) : 0;
}

// Computed afresh on each call from the current size, so it follows resizes and zoom without any
// cached layout to keep in step.
GridLayout MatchingGrid::layout() const { return gridLayout(m_cells.n(), width(), height(), textSize(), legendLines()); }

QRect MatchingGrid::cellRect(int man, int woman) const
{
    const GridRect cell = layout().cell(man, woman);
    return {cell.left, cell.top, cell.width, cell.height};
}

std::optional<BlockingPair> MatchingGrid::cellAt(QPoint point) const
{
    // Guarded because an empty grid has no cells for the layout to find.
    if (m_cells.n() == 0)
        return std::nullopt;
    return layout().cellAt(point.x(), point.y());
}

bool MatchingGrid::bothRanksFit() const
{
    // An empty grid reports that both ranks fit, so the page's automatic shading keeps both ranks
    // until an instance is shown.
    if (m_cells.n() == 0)
        return true;
    // The device pixel ratio counts, because a cell is split into two halves in physical pixels.
    return layout().splitsCells(devicePixelRatioF());
}

bool MatchingGrid::showsRanks() const { return m_cells.n() > 0 && rankFit(layout(), textSize(), m_shading) != RankFit::None; }

double MatchingGrid::largestZoom() const
{
    const QSize fit = m_zoom.fitSize();
    // The cap depends on n, the font's height and the size the grid fits into, so it moves with
    // each of them.
    return stablematch::largestZoom(m_cells.n(), fontMetrics().height(), fit.width(), fit.height());
}

void MatchingGrid::zoomTo(double zoom, QPointF anchor)
{
    // m_zoom clamps the factor to the cap and keeps the anchor point in place where one is given;
    // the repaint follows.
    m_zoom.apply(zoom, largestZoom(), anchor);
    update();
}

void MatchingGrid::setZoom(double zoom) { zoomTo(zoom, GridZoom::NoAnchor); }

// Zooming multiplies and divides by the same step, so zooming in then out returns to the same
// factor.
void MatchingGrid::zoomIn() { zoomTo(m_zoom.factor() * GridZoomStep, GridZoom::NoAnchor); }

void MatchingGrid::zoomOut() { zoomTo(m_zoom.factor() / GridZoomStep, GridZoom::NoAnchor); }

void MatchingGrid::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl, or with a purely horizontal wheel, the event is ignored so it passes to the
    // scroll area holding the grid.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    // 120 units is one wheel notch. One notch up multiplies the factor by GridZoomStep, -240
    // divides it by the step squared, and a touchpad's 30 gives a quarter step. The point under
    // the cursor stays put.
    const double steps = event->angleDelta().y() / 120.0;
    zoomTo(m_zoom.factor() * std::pow(GridZoomStep, steps), event->position());
    event->accept();
}

bool MatchingGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The parent is the scroll area's viewport; its resize changes the size the grid fits into at
    // zoom 1.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        m_zoom.viewportResized();
    return QWidget::eventFilter(watched, event);
}

bool MatchingGrid::event(QEvent* event)
{
    // The font sets the text sizes, and through them the layout and the legend's lines, so both
    // cached results are dropped.
    if (event->type() == QEvent::FontChange) {
        m_legend.forget();
        m_shadedImage.invalidate();
    }
    // The filter is moved from the old parent to the new one, so only the current viewport reports
    // resizes.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this); // the scroll area's view: see eventFilter
        // Scrolling moves the numbers kept at the view's edges: draw afresh rather than shift.
        if (auto* area = qobject_cast<QScrollArea*>(parentWidget()->parentWidget())) {
            for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
        }
    }
    // A cell is looked for first, then a row heading, then a column heading, and the tip is hidden
    // elsewhere. Returning true keeps QWidget from showing its own tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const GridLayout grid = layout();
        if (const std::optional<BlockingPair> at = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), plainToolTip(describeCell(at->man, at->woman)), this,
                               cellRect(at->man, at->woman));
        else if (const int man = m_cells.n() > 0 ? grid.rowHeadingAt(help->pos().x(), help->pos().y()) : 0)
            QToolTip::showText(help->globalPos(), plainToolTip(describeGridHeading(m_names, false, man)), this);
        else if (const int woman = m_cells.n() > 0 ? grid.columnHeadingAt(help->pos().x(), help->pos().y()) : 0)
            QToolTip::showText(help->globalPos(), plainToolTip(describeGridHeading(m_names, true, woman)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void MatchingGrid::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_cells.n() == 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(GridMargin, GridMargin, -GridMargin, -GridMargin), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Press RUN: the matching is drawn here, men in rows and women in columns."));
        return;
    }
    const GridLayout grid = layout();
    const QFontMetrics metrics = fontMetrics();
    const GridScene scene{m_cells, grid, m_shading, palette(), metrics, textSize(), m_names};
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The cached image is made for the whole grid at the painter's pixel ratio and placed at the
    // grid's top-left corner.
    if (GridShadedImage::suits(grid, ratio)) {
        painter.drawImage(QPointF(grid.left, grid.top), m_shadedImage.image(m_cells, m_shading, grid, ratio));
    } else {
        m_shadedImage.release(); // a zoomed grid draws only the cells in view, two triangles each
        paintCellsIn(painter, scene, visibleRegion().boundingRect());
    }
    // The order is the stacking: lines over the shading, ranks over the lines, marks over all the
    // cells, numbers last.
    paintCellLines(painter, scene);
    paintRanks(painter, scene);
    paintMarks(painter, scene);
    const bool zoomed = m_zoom.factor() > 1;
    // Zoomed, the numbers are drawn within the visible part so that they stay at the view's edges;
    // fitted, the whole widget is in view.
    paintNumbers(painter, scene, zoomed ? visibleRegion().boundingRect() : rect(), zoomed);
    if (m_legendShown)
        GridLegend::paint(painter, metrics, palette(), m_shading, m_markWords, width(), grid.legendTop);
    // The keyboard's focus (held by the replay slider for the grid): a frame round the grid.
    if (hasFocus())
        paintFocusFrame(painter, scene);
}

Expected<void> MatchingGrid::saveImage(const QString& fileName)
{
    // The reader description goes with the picture, the same text a screen reader gets.
    return saveWidgetPicture(*this, fileName, tr("Matching grid"), readerDescription());
}

void MatchingGrid::saveImageWithDialog()
{
    saveWidgetPictureWithDialog(*this, tr("Save the Grid"), QStringLiteral("matching.png"), tr("Matching grid"),
                                readerDescription());
}

} // namespace stablematch
