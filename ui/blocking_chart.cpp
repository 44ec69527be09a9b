#include "ui/blocking_chart.h"

#include "text/nice_step.h"
#include "ui/picture_file.h"
#include "ui/reader_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QGraphicsLayout>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stablematch {

namespace {

// Two points per pixel column of the chart, and never more than this: Qt Charts takes
// milliseconds per thousand points.
constexpr std::size_t MostPoints = 1600;

// A run at least this long, whose cycle starts in its first fiftieth, gets a logarithmic
// swap axis: on a linear one the cycle's mark would sit on the left edge.
constexpr int LogarithmicFrom = 10000;
constexpr int LogarithmicRatio = 50;

const QColor CountColour(37, 99, 200);
const QColor GaleShapleyColour(0, 150, 70);
const QColor CycleColour(215, 25, 32);

// A saved picture is drawn at least this large, so that its titles fit whole on one line.
constexpr int SavedWidth = 800;
constexpr int SavedHeight = 450;

QString liveCountTitle() { return BlockingChart::tr("blocking<br>pairs"); }

QLineSeries* addLine(QChart& chart, const QString& name, const QColor& colour, Qt::PenStyle style, qreal width)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour, width, style);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

// The locale's digit grouping, also where none is set ("C"): 10,000,000 rather than 10000000.
QLocale groupingLocale()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

// The view is built around its own chart: a view made without one makes a default chart,
// which setChart would let go of without deleting.
BlockingChart::BlockingChart(QWidget* parent) : QChartView(new QChart, parent)
{
    QChart* chart = this->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(groupingLocale());
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setShowToolTips(true); // the whole name where a narrow chart cuts it
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_counts = addLine(*chart, tr("Swap method"), CountColour, Qt::SolidLine, 1.5);
    m_galeShapley = addLine(*chart, tr("Gale–Shapley: 0"), GaleShapleyColour, Qt::DashLine, 1.5);
    m_cycle = addLine(*chart, QString(), CycleColour, Qt::DashLine, 1.5); // named when the swaps cycle
    m_current = addLine(*chart, tr("In the grid"), QColor(60, 60, 60), Qt::DotLine, 1.0);
    m_x = new QValueAxis;
    m_x->setTitleText(tr("swaps"));
    m_logX = new QLogValueAxis;
    m_logX->setTitleText(tr("swaps (logarithmic scale)"));
    m_logX->setBase(10);
    m_logX->setLabelFormat(QStringLiteral("%.0f"));
    m_y = new QValueAxis;
    m_y->setTitleText(liveCountTitle()); // two short lines fit a low chart
    for (QValueAxis* axis : {m_x, m_y}) {
        // Localised numbers take only the floating-point formats; they carry the separators.
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    for (QLineSeries* series : {m_counts, m_galeShapley, m_cycle, m_current}) {
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }
    setRenderHint(QPainter::Antialiasing, false);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(200);
    installReaderAccessibility();
    setAccessibleName(tr("Blocking pairs after each swap"));
    setAccessibleDescription(tr("A chart of the number of blocking pairs after each swap of the swap method, with "
                                "Gale–Shapley's 0 and the start of the swaps' cycle. Click a swap to see its matching."));
    auto* save = new QAction(tr("Save the chart as a picture…"), this);
    connect(save, &QAction::triggered, this, [this] {
        savePictureWithDialog(*this, tr("Save the Chart"), QStringLiteral("blocking-pairs.png"),
                              [this](const QString& fileName) { return saveImage(fileName); });
    });
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    applyPalette();
    clear();
    setCycle(std::nullopt);
}

// The chart owns the swap axis it shows; the other one is ours to delete.
BlockingChart::~BlockingChart()
{
    if (m_logarithmic)
        delete m_x;
    else
        delete m_logX;
}

QAbstractAxis& BlockingChart::swapAxis() const
{
    if (m_logarithmic)
        return *m_logX;
    return *m_x;
}

QString BlockingChart::number(double value) const
{
    return chart()->locale().toString(static_cast<qlonglong>(std::llround(value)));
}

double BlockingChart::xOf(double swap) const { return m_logarithmic ? std::max(1.0, swap) : swap; }

void BlockingChart::applyPalette()
{
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Text);
    const QColor lines = colours.color(QPalette::Mid);
    QChart* chart = this->chart();
    chart->setBackgroundBrush(colours.color(QPalette::Base));
    chart->setBackgroundPen(QPen(lines));
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setLabelColor(text);
    setBackgroundBrush(colours.color(QPalette::Window));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{m_x, m_logX, m_y}) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(lines);
        axis->setGridLineColor(lines);
        axis->setMinorGridLineColor(lines.lighter(110));
    }
    QPen current = m_current->pen();
    current.setColor(text);
    m_current->setPen(current);
}

void BlockingChart::clear()
{
    m_counts->clear();
    m_drawn.clear();
    m_lastSwap = 0;
    m_highest = 1;
    m_cycleShown.reset();
    m_currentSwap.reset();
    showGaleShapley(true);
    updateRanges();
}

void BlockingChart::showGaleShapley(bool shown)
{
    m_galeShapley->setVisible(shown);
    for (QLegendMarker* marker : chart()->legend()->markers(m_galeShapley))
        marker->setVisible(shown);
}

void BlockingChart::setSeries(const std::vector<int>& counts, int stride)
{
    m_drawn.clear();
    m_lastSwap = counts.empty() ? 0 : static_cast<int>(counts.size() - 1) * stride;
    m_highest = counts.empty() ? 1 : std::max(1, *std::max_element(counts.begin(), counts.end()));
    const bool logarithmic = m_lastSwap >= LogarithmicFrom && m_cycleShown
                             && static_cast<std::int64_t>(m_cycleShown->start) * LogarithmicRatio < m_lastSwap;
    if (logarithmic != m_logarithmic) {
        QAbstractAxis* from = m_logarithmic ? static_cast<QAbstractAxis*>(m_logX) : m_x;
        QAbstractAxis* to = logarithmic ? static_cast<QAbstractAxis*>(m_logX) : m_x;
        for (QLineSeries* series : {m_counts, m_galeShapley, m_cycle, m_current})
            series->clear(); // a logarithmic axis has no place for their swap 0
        chart()->removeAxis(from);
        chart()->addAxis(to, Qt::AlignBottom);
        for (QLineSeries* series : {m_counts, m_galeShapley, m_cycle, m_current})
            series->attachAxis(to);
        m_logarithmic = logarithmic;
    }
    if (!counts.empty()) {
        // The swaps are cut into stretches, evenly along the axis as drawn (linear or
        // logarithmic); each stretch gives its least and its most count, in the order they came.
        const std::size_t most = std::clamp<std::size_t>(2 * static_cast<std::size_t>(std::max(0, width())), 400, MostPoints);
        const std::size_t stretches = std::max<std::size_t>(1, most / 2);
        std::vector<std::size_t> ends; // one past each stretch's last index into counts
        for (std::size_t k = 1; k <= stretches; ++k) {
            const double fraction = static_cast<double>(k) / static_cast<double>(stretches);
            const double end = logarithmic ? std::pow(static_cast<double>(counts.size()), fraction)
                                           : fraction * static_cast<double>(counts.size());
            const auto index = std::min(counts.size(), static_cast<std::size_t>(std::ceil(end)));
            if (ends.empty() || index > ends.back())
                ends.push_back(index);
        }
        std::size_t first = 0;
        for (const std::size_t end : ends) {
            const auto [low, high] = std::minmax_element(counts.begin() + static_cast<std::ptrdiff_t>(first),
                                                         counts.begin() + static_cast<std::ptrdiff_t>(end));
            const auto at = [&](auto it) { return std::pair(static_cast<int>(it - counts.begin()) * stride, *it); };
            if (low == high) {
                m_drawn.push_back(at(low));
            } else if (low < high) {
                m_drawn.push_back(at(low));
                m_drawn.push_back(at(high));
            } else {
                m_drawn.push_back(at(high));
                m_drawn.push_back(at(low));
            }
            first = end;
        }
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(m_drawn.size()));
    for (const auto& [swap, count] : m_drawn)
        points.append(QPointF(xOf(swap), count));
    m_counts->replace(points);
    updateRanges();
}

void BlockingChart::setCycle(std::optional<SwapCycle> cycle)
{
    m_cycleShown = cycle;
    // Without a cycle there is no red line, and nothing red to explain in the legend.
    m_cycle->setName(cycle ? tr("Cycle from swap %1").arg(number(cycle->start)) : QString());
    for (QLegendMarker* marker : chart()->legend()->markers(m_cycle))
        marker->setVisible(cycle.has_value());
    updateMarks();
}

// Lays the chart and its legend out at once at the view's size, for a picture drawn before
// the event loop would (a hidden view is not told of its new size).
void BlockingChart::relayOut()
{
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size())));
    chart()->resize(QSizeF(size()));
    chart()->layout()->activate();
    if (QGraphicsLayout* legend = chart()->legend()->layout())
        legend->activate();
    updateRanges();
}

void BlockingChart::setInstanceTitle(const QString& title) { m_instanceTitle = title; }

void BlockingChart::setCurrentSwap(std::optional<int> swap)
{
    if (swap == m_currentSwap)
        return;
    m_currentSwap = swap;
    updateMarks();
    QAccessibleValueChangeEvent value(this, readerValue());
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

QString BlockingChart::readerValue() const { return m_currentSwap ? describeSwap(*m_currentSwap) : QString(); }

// Every change of range redraws the whole chart, so each axis is set once. There are as
// many numbers on an axis as fit whole, so none is cut short.
void BlockingChart::updateRanges()
{
    const int right = std::max(1, m_lastSwap);
    const double top = m_highest + std::max(1, m_highest / 10);
    const QFontMetrics metrics(m_x->labelsFont());
    const int labelWidth = metrics.horizontalAdvance(number(right)) + metrics.horizontalAdvance(QStringLiteral("00"));
    const int plotWidth = std::max(1, static_cast<int>(chart()->plotArea().width() > 0 ? chart()->plotArea().width()
                                                                                       : width() - 80));
    if (m_logarithmic) {
        // A power of ten per label while they fit, else every second or third power.
        const double decades = std::log10(static_cast<double>(right)) + 1;
        double base = 10;
        while (base < 1e6 && decades / std::log10(base) * labelWidth > plotWidth)
            base *= 10;
        m_logX->setBase(base);
        m_logX->setRange(1, right);
    } else {
        const int parts = std::clamp(plotWidth / std::max(1, labelWidth), 1, 4);
        m_x->setTickInterval(niceStep(std::max(1.0, static_cast<double>(right) / parts)));
        m_x->setRange(0, right);
    }
    const int rows = std::clamp(static_cast<int>(chart()->plotArea().height()) / (2 * metrics.height()), 1, 4);
    const double yStep = niceStep(std::max(1.0, top / rows));
    m_y->setTickInterval(yStep);
    m_y->setRange(0, std::ceil(top / yStep) * yStep);
    m_galeShapley->replace({QPointF(xOf(0), 0), QPointF(right, 0)});
    updateMarks();
}

void BlockingChart::updateMarks()
{
    const double top = m_y->max();
    if (m_cycleShown && m_cycleShown->start <= std::max(1, m_lastSwap))
        m_cycle->replace({QPointF(xOf(m_cycleShown->start), 0), QPointF(xOf(m_cycleShown->start), top)});
    else
        m_cycle->clear();
    if (m_currentSwap)
        m_current->replace({QPointF(xOf(*m_currentSwap), 0), QPointF(xOf(*m_currentSwap), top)});
    else
        m_current->clear();
}

std::optional<int> BlockingChart::swapAt(QPoint point) const
{
    const QPointF inChart = chart()->mapFromScene(mapToScene(point));
    if (!chart()->plotArea().adjusted(-4, -4, 4, 4).contains(inChart))
        return std::nullopt;
    const QPointF value = chart()->mapToValue(inChart, m_counts);
    return std::clamp(static_cast<int>(std::lround(value.x())), 0, m_lastSwap);
}

QString BlockingChart::describeSwap(int swap) const
{
    if (m_drawn.empty())
        return {};
    // The drawn point nearest the swap: its count is a real one, the least or the most of its stretch.
    const auto after = std::lower_bound(m_drawn.begin(), m_drawn.end(), swap,
                                        [](const std::pair<int, int>& point, int wanted) { return point.first < wanted; });
    auto nearest = after == m_drawn.end() ? std::prev(after) : after;
    if (after != m_drawn.begin() && after != m_drawn.end() && swap - std::prev(after)->first < after->first - swap)
        nearest = std::prev(after);
    const int count = nearest->second;
    return tr("Swap %1: %2")
        .arg(number(nearest->first), count == 0   ? tr("stable, no blocking pair")
                                     : count == 1 ? tr("1 blocking pair")
                                                  : tr("%1 blocking pairs").arg(number(count)));
}

bool BlockingChart::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<int> swap = swapAt(help->pos());
        const QString text = swap ? describeSwap(*swap) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QChartView::event(event);
}

void BlockingChart::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position().toPoint();
    QChartView::mousePressEvent(event);
}

void BlockingChart::mouseReleaseEvent(QMouseEvent* event)
{
    QChartView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || (event->position().toPoint() - m_pressedAt).manhattanLength() > 4)
        return;
    if (const std::optional<int> swap = swapAt(event->position().toPoint()); swap && !m_drawn.empty())
        emit swapClicked(*swap);
}

void BlockingChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // The numbers on the swap axis are chosen for the plot's new width, which the chart's
    // layout gives only once it has run: with the old one a chart made narrower wrote its
    // logarithmic axis's numbers over each other.
    chart()->layout()->activate();
    updateRanges();
}

Expected<void> BlockingChart::saveImage(const QString& fileName)
{
    // The picture stands on its own: a title naming the instance, the count's title on one
    // line, and room for both whole. The chart is drawn so for the picture and then put back.
    const QString title = m_instanceTitle.isEmpty() ? tr("Blocking pairs after each swap")
                                                    : tr("Blocking pairs after each swap: %1").arg(m_instanceTitle);
    QChart* chart = this->chart();
    const QSize shown = size();
    chart->setTitle(title.toHtmlEscaped());
    chart->setTitleBrush(palette().color(QPalette::Text));
    m_y->setTitleText(tr("blocking pairs"));
    resize(shown.expandedTo(QSize(SavedWidth, SavedHeight)));
    relayOut();
    Expected<void> saved = saveWidgetPicture(*this, fileName, title, accessibleDescription());
    chart->setTitle({});
    m_y->setTitleText(liveCountTitle());
    resize(shown);
    relayOut();
    return saved;
}

} // namespace stablematch
