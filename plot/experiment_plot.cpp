#include "plot/experiment_plot.h"

#include "datafile/safe_file.h"
#include "plot/chart_parts.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace stablematch {

namespace {

constexpr int PlotWidth = 1100;
constexpr int ChartHeight = 560;

bool endsWith(const std::string& text, const std::string& ending)
{
    if (text.size() < ending.size())
        return false;
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(),
                      [](char a, char b) { return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b))); });
}

// Charts need a widget application; the plot never shows anything, so it runs offscreen.
void ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 3;
    static char name[] = "stablematch-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    static QApplication application(argc, argv);
}

bool isSweep(const std::vector<SizeSummary>& summaries)
{
    return std::any_of(summaries.begin(), summaries.end(),
                       [&](const SizeSummary& s) { return !(s.model == summaries.front().model); });
}

// Against n: counts above, shares below.
void drawAgainstSize(QChart& counts, QChart& shares, const std::vector<SizeSummary>& summaries)
{
    const QString model = QString::fromStdString(modelLabel(summaries.front().model));
    counts.setTitle(QStringLiteral("Mean counts per instance against n (%1 preferences)").arg(model));
    shares.setTitle(QStringLiteral("How the swap method ends against n (%1 preferences)").arg(model));
    Curves countCurves;
    Curves shareCurves;
    const bool lattice = summaries.front().meanStableMatchings.has_value();
    for (const SizeSummary& s : summaries) {
        const double n = s.n;
        // The theory holds for uniform lists only, and is named as the asymptotic form it is.
        const bool theory = hasUniformTheory(s);
        countCurves.add(n, s.meanSwaps, "Swaps of the swap method", Style::solid(Palette::Swap));
        countCurves.add(n, s.meanGaleShapley, "Gale-Shapley: accepted proposals", Style::solid(Palette::Accepted));
        countCurves.add(n, s.meanGaleShapleyProposals, "Gale-Shapley: proposals in all", Style::solid(Palette::Proposals));
        if (theory)
            countCurves.add(n, proposalsBound(s.n), "~n H(n), asymptotic for uniform lists (dashed)",
                            Style::dashed(Palette::Proposals));
        if (lattice) {
            countCurves.add(n, s.meanStableMatchings.value_or(0), "Stable matchings", Style::solid(Palette::Lattice));
            if (s.cappedStableMatchings > 0)
                countCurves.add(n, s.meanStableMatchings.value_or(0), "Stable matchings: a lower bound (counts capped)",
                                Style::rings(Palette::Lattice));
            if (theory)
                countCurves.add(n, stableMatchingsGrowth(s.n), "~n ln n / e, asymptotic for uniform lists (dashed)",
                                Style::dashed(Palette::Lattice));
        }
        shareCurves.add(n, 100 * s.shareCycles, "Swaps cycle", Style::solid(Palette::Cycles));
        shareCurves.add(n, 100 * s.shareUnstable, "Ends unstable", Style::solid(Palette::Unstable));
        shareCurves.add(n, 100 * s.shareLimit, "Stopped by the swap limit (dashed)", Style::dashed(Palette::Limit));
    }
    countCurves.drawInto(counts, "n", Scale::Logarithmic, "mean per instance");
    shareCurves.drawInto(shares, "n", Scale::Percent, "share of instances (%)");
}

// Against the model's parameter: one line per n.
void drawAgainstParameter(QChart& shares, QChart& counts, const std::vector<SizeSummary>& summaries)
{
    const ModelKind kind = summaries.front().model.kind;
    const QString parameter = QString::fromStdString(parameterName(kind));
    const QString name = QString::fromStdString(modelLabel({kind, 0}).substr(0, modelLabel({kind, 0}).find(':')));
    shares.setTitle(QStringLiteral("How the swap method ends against %1 (%2 preferences)").arg(parameter, name));
    counts.setTitle(QStringLiteral("Mean counts per instance against %1 (%2 preferences)").arg(parameter, name));
    Curves shareCurves;
    Curves countCurves;
    std::map<int, int> colourOf;
    for (const SizeSummary& s : summaries)
        colourOf.emplace(s.n, static_cast<int>(colourOf.size()));
    for (const SizeSummary& s : summaries) {
        const double x = s.model.parameter;
        const QColor colour = Palette::series(colourOf[s.n]);
        const std::string size = ", n = " + std::to_string(s.n);
        shareCurves.add(x, 100 * s.shareCycles, "Swaps cycle" + size, Style::solid(colour));
        shareCurves.add(x, 100 * s.shareUnstable, "Ends unstable (dashed)" + size, Style::dashed(colour));
        countCurves.add(x, s.meanSwaps, "Swaps" + size, Style::solid(colour));
        countCurves.add(x, s.meanGaleShapleyProposals, "Gale-Shapley proposals (dashed)" + size, Style::dashed(colour));
    }
    shareCurves.drawInto(shares, parameter, Scale::Percent, "share of instances (%)");
    countCurves.drawInto(counts, parameter, Scale::Logarithmic, "mean per instance");
}

bool hasDynamics(const std::vector<SizeSummary>& summaries)
{
    return std::any_of(summaries.begin(), summaries.end(), [](const SizeSummary& s) { return !s.dynamics.empty(); });
}

// Each dynamics keeps its colour in both charts; the swap method keeps its own.
QColor dynamicsColour(DynamicsKind kind)
{
    switch (kind) {
    case DynamicsKind::RandomSwap:
        return Palette::RandomSwap;
    case DynamicsKind::RothVandeVate:
        return Palette::RothVandeVate;
    case DynamicsKind::BestResponse:
        break;
    }
    return Palette::BestResponse;
}

// The dynamics beside the swap method, at x for each summary (n, or the model's parameter),
// each line named with suffix (", n = 20" in a sweep) and coloured by colourOf: above, the share
// of runs reaching a stable matching (and, in a deterministic order, the share that cycled);
// below, the mean steps of those runs against the swap method's mean swaps; each figure with
// its 95% interval shaded.
void drawDynamics(QChart& shares, QChart& steps, const std::vector<SizeSummary>& summaries, const QString& xTitle,
                  const std::function<double(const SizeSummary&)>& xOf,
                  const std::function<std::string(const SizeSummary&)>& suffixOf,
                  const std::function<QColor(const SizeSummary&, std::optional<DynamicsKind>)>& colourOf)
{
    Curves shareCurves;
    Curves stepCurves;
    for (const SizeSummary& s : summaries) {
        const double x = xOf(s);
        const std::string suffix = suffixOf(s);
        const QColor swapColour = colourOf(s, std::nullopt);
        // The swap method ends stable when it ends with no blocking pair.
        const Estimate& unstable = s.intervals.shareUnstable;
        shareCurves.addBand(x, 100 * (1 - unstable.high), 100 * (1 - unstable.low), "swap method stable" + suffix, swapColour);
        shareCurves.add(x, 100 * (1 - s.shareUnstable), "Swap method: ends stable" + suffix, Style::solid(swapColour));
        stepCurves.addBand(x, s.intervals.meanSwaps.low, s.intervals.meanSwaps.high, "swap method swaps" + suffix, swapColour);
        stepCurves.add(x, s.meanSwaps, "Swap method: mean swaps (all instances)" + suffix, Style::solid(swapColour));
        for (const DynamicsSummary& d : s.dynamics) {
            const std::string name = dynamicsName(d.kind);
            const QColor colour = colourOf(s, d.kind);
            shareCurves.addBand(x, 100 * d.shareStable.low, 100 * d.shareStable.high, name + " stable" + suffix, colour);
            shareCurves.add(x, 100 * d.shareStable.value, name + ": reaches a stable matching" + suffix, Style::solid(colour));
            if (d.deterministic && d.runs > 0)
                shareCurves.add(x, 100 * static_cast<double>(d.cycledRuns) / static_cast<double>(d.runs),
                                name + ": cycles (dashed)" + suffix, Style::dashed(colour));
            if (d.meanSteps) {
                stepCurves.addBand(x, d.meanSteps->low, d.meanSteps->high, name + " steps" + suffix, colour);
                stepCurves.add(x, d.meanSteps->value, name + ": mean steps (stable runs)" + suffix, Style::solid(colour));
            }
        }
    }
    shareCurves.drawInto(shares, xTitle, Scale::Percent, "share of runs (%)");
    stepCurves.drawInto(steps, xTitle, Scale::Logarithmic, "mean steps or swaps");
}

void drawDynamicsAgainstSize(QChart& shares, QChart& steps, const std::vector<SizeSummary>& summaries)
{
    const QString model = QString::fromStdString(modelLabel(summaries.front().model));
    shares.setTitle(
        QStringLiteral("Dynamics beside the swap method: runs ending stable against n (%1; shaded: 95% intervals)").arg(model));
    steps.setTitle(QStringLiteral("Mean steps to a stable matching against n, over the runs that reached one (%1)").arg(model));
    drawDynamics(
        shares, steps, summaries, "n", [](const SizeSummary& s) { return static_cast<double>(s.n); },
        [](const SizeSummary&) { return std::string(); },
        [](const SizeSummary&, std::optional<DynamicsKind> kind) { return kind ? dynamicsColour(*kind) : Palette::Swap; });
}

void drawDynamicsAgainstParameter(QChart& shares, QChart& steps, const std::vector<SizeSummary>& summaries)
{
    const ModelKind kind = summaries.front().model.kind;
    const QString parameter = QString::fromStdString(parameterName(kind));
    shares.setTitle(
        QStringLiteral("Dynamics beside the swap method: runs ending stable against %1 (shaded: 95% intervals)").arg(parameter));
    steps.setTitle(QStringLiteral("Mean steps to a stable matching against %1, over the runs that reached one").arg(parameter));
    // A colour per method and size.
    std::map<std::pair<int, int>, int> colourOf;
    for (const SizeSummary& s : summaries) {
        colourOf.emplace(std::pair{-1, s.n}, static_cast<int>(colourOf.size()));
        for (const DynamicsSummary& d : s.dynamics)
            colourOf.emplace(std::pair{static_cast<int>(d.kind), s.n}, static_cast<int>(colourOf.size()));
    }
    drawDynamics(
        shares, steps, summaries, parameter, [](const SizeSummary& s) { return s.model.parameter; },
        [](const SizeSummary& s) { return ", n = " + std::to_string(s.n); },
        [&](const SizeSummary& s, std::optional<DynamicsKind> method) {
            return Palette::series(colourOf.at({method ? static_cast<int>(*method) : -1, s.n}));
        });
}

} // namespace

Expected<void> QtExperimentPlotter::checkPath(const std::string& path) const
{
    if (!endsWith(path, ".png") && !endsWith(path, ".svg"))
        return fail("The plot file '" + path + "' must end in .png or .svg.");
    return checkWritableTarget(path);
}

Expected<void> QtExperimentPlotter::write(const std::vector<SizeSummary>& summaries, const std::string& path) const
{
    if (Expected<void> usable = checkPath(path); !usable)
        return usable;
    if (summaries.empty())
        return fail("Cannot draw the plot for " + path + ": no instance was finished.");
    ensureApplication();

    // The scene owns the charts, and each chart its series and axes. With dynamics two more
    // charts go below the swap method's.
    const bool dynamics = hasDynamics(summaries);
    const int plotHeight = (dynamics ? 4 : 2) * ChartHeight;
    QGraphicsScene scene;
    std::vector<QChart*> charts;
    for (int k = 0; k < plotHeight / ChartHeight; ++k) {
        auto* chart = new QChart;
        scene.addItem(chart);
        chart->setAnimationOptions(QChart::NoAnimation);
        QFont title = chart->titleFont();
        title.setPointSize(13);
        title.setBold(true);
        chart->setTitleFont(title);
        chart->setGeometry(QRectF(0, k * ChartHeight, PlotWidth, ChartHeight));
        charts.push_back(chart);
    }
    scene.setSceneRect(QRectF(0, 0, PlotWidth, plotHeight));
    const bool sweep = isSweep(summaries);
    if (sweep)
        drawAgainstParameter(*charts[0], *charts[1], summaries);
    else
        drawAgainstSize(*charts[0], *charts[1], summaries);
    if (dynamics && sweep)
        drawDynamicsAgainstParameter(*charts[2], *charts[3], summaries);
    else if (dynamics)
        drawDynamicsAgainstSize(*charts[2], *charts[3], summaries);

    // The charts lay themselves out in response to posted events; let them run before drawing.
    QCoreApplication::processEvents();

    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    if (endsWith(path, ".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(PlotWidth, plotHeight));
        svg.setViewBox(QRect(0, 0, PlotWidth, plotHeight));
        svg.setTitle(charts.front()->title());
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, PlotWidth, plotHeight), scene.sceneRect());
    } else {
        QImage image(PlotWidth, plotHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(0, 0, PlotWidth, plotHeight), scene.sceneRect());
        }
        if (!image.save(&buffer, "PNG"))
            return fail("Cannot draw the plot for " + path + ": the PNG writer failed.");
    }
    return writeFileSafely(path, std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

} // namespace stablematch
