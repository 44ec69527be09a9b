#include "ui/matching_grid.h"

#include "ui/grid_painting.h"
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

#include <cmath>
#include <utility>

namespace stablematch {

namespace {

QString ordinalRank(int rank, int n) { return MatchingGrid::tr("%1 of %2").arg(rank).arg(n); }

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
    m_shadedImage.invalidate();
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
        m_shadedImage.invalidate(); // the only shading that depends on the matching
    m_cells.setMatching(matching, std::move(blocking), std::move(swappedMen));
    update();
}

void MatchingGrid::setShading(Shading shading)
{
    m_shading = shading;
    m_shadedImage.invalidate();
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

GridTextSize MatchingGrid::textSize() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.height(), metrics.horizontalAdvance(QString::number(std::max(1, m_cells.n())))};
}

GridLayout MatchingGrid::layout() const
{
    return gridLayout(m_cells.n(), width(), height(), textSize(), m_legend.lineCount(fontMetrics(), m_shading, width()));
}

QRect MatchingGrid::cellRect(int man, int woman) const
{
    const GridRect cell = layout().cell(man, woman);
    return {cell.left, cell.top, cell.width, cell.height};
}

std::optional<BlockingPair> MatchingGrid::cellAt(QPoint point) const
{
    if (m_cells.n() == 0)
        return std::nullopt;
    return layout().cellAt(point.x(), point.y());
}

bool MatchingGrid::bothRanksFit() const
{
    if (m_cells.n() == 0)
        return true;
    return layout().splitsCells(devicePixelRatioF());
}

bool MatchingGrid::showsRanks() const { return m_cells.n() > 0 && rankFit(layout(), textSize(), m_shading) != RankFit::None; }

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

bool MatchingGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_legend.forget();
        m_shadedImage.invalidate();
    }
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
    const GridScene scene{m_cells, grid, m_shading, palette(), metrics, textSize()};
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (GridShadedImage::suits(grid, ratio)) {
        painter.drawImage(QPointF(grid.left, grid.top), m_shadedImage.image(m_cells, m_shading, grid, ratio));
    } else {
        m_shadedImage.release(); // a zoomed grid draws only the cells in view, two triangles each
        paintCellsIn(painter, scene, visibleRegion().boundingRect());
    }
    paintCellLines(painter, scene);
    paintRanks(painter, scene);
    paintMarks(painter, scene);
    const bool zoomed = m_zoom > 1;
    paintNumbers(painter, scene, zoomed ? visibleRegion().boundingRect() : rect(), zoomed);
    GridLegend::paint(painter, metrics, palette(), m_shading, width(), grid.legendTop);
    // The keyboard's focus (held by the replay slider for the grid): a frame round the grid.
    if (hasFocus())
        paintFocusFrame(painter, scene);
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
