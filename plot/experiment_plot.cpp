#include "plot/experiment_plot.h"

#include "datafile/safe_file.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QLogValueAxis>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QBuffer>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace stablematch {

namespace {

constexpr int PlotWidth = 1000;
constexpr int PlotHeight = 600;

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

QLineSeries* lineOf(const QString& name, const std::vector<SizeSummary>& summaries, double SizeSummary::*value,
                    double scale = 1.0)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true);
    for (const SizeSummary& summary : summaries)
        series->append(summary.n, summary.*value * scale);
    return series;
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
    ensureApplication();

    // The scene owns the chart, and the chart its series and axes.
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, PlotWidth, PlotHeight));
    scene.setSceneRect(chart->geometry());
    chart->setTitle(QStringLiteral("Swap method against Gale-Shapley"));
    chart->setAnimationOptions(QChart::NoAnimation);

    QLineSeries* ours = lineOf(QStringLiteral("Mean swaps, our algorithm"), summaries, &SizeSummary::meanSwaps);
    QLineSeries* galeShapley =
        lineOf(QStringLiteral("Mean accepted proposals, Gale-Shapley"), summaries, &SizeSummary::meanGaleShapley);
    QLineSeries* unstable =
        lineOf(QStringLiteral("Unstable endings, our algorithm (%)"), summaries, &SizeSummary::shareUnstable, 100.0);
    unstable->setPen(QPen(Qt::darkRed, 2, Qt::DashLine));
    for (QLineSeries* series : {ours, galeShapley, unstable})
        chart->addSeries(series);

    double largestCount = 1;
    double smallestCount = std::numeric_limits<double>::max();
    int largestN = 1;
    for (const SizeSummary& summary : summaries) {
        largestCount = std::max({largestCount, summary.meanSwaps, summary.meanGaleShapley});
        smallestCount = std::min({smallestCount, summary.meanSwaps, summary.meanGaleShapley});
        largestN = std::max(largestN, summary.n);
    }
    auto* sizeAxis = new QValueAxis;
    sizeAxis->setTitleText(QStringLiteral("n"));
    sizeAxis->setRange(0, largestN + 1);
    sizeAxis->setLabelFormat(QStringLiteral("%d"));
    // Cycling instances make the swap method's mean a hundred times Gale-Shapley's count at
    // the larger sizes: a logarithmic axis keeps both readable, where no mean is 0.
    QAbstractAxis* countAxis = nullptr;
    if (smallestCount > 0) {
        auto* logarithmic = new QLogValueAxis;
        logarithmic->setBase(10);
        logarithmic->setLabelFormat(QStringLiteral("%g"));
        logarithmic->setRange(std::pow(10, std::floor(std::log10(smallestCount))),
                              std::pow(10, std::ceil(std::log10(largestCount * 1.1))));
        logarithmic->setMinorTickCount(8);
        countAxis = logarithmic;
    } else {
        auto* linear = new QValueAxis;
        linear->setRange(0, largestCount * 1.1);
        countAxis = linear;
    }
    countAxis->setTitleText(QStringLiteral("mean count per instance"));
    auto* shareAxis = new QValueAxis;
    shareAxis->setTitleText(QStringLiteral("unstable endings (%)"));
    shareAxis->setRange(0, 100);
    shareAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(sizeAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    chart->addAxis(shareAxis, Qt::AlignRight);
    for (QLineSeries* series : {ours, galeShapley, unstable})
        series->attachAxis(sizeAxis);
    ours->attachAxis(countAxis);
    galeShapley->attachAxis(countAxis);
    unstable->attachAxis(shareAxis);

    // The chart lays itself out in response to posted events; let them run before drawing.
    QCoreApplication::processEvents();

    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    if (endsWith(path, ".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(PlotWidth, PlotHeight));
        svg.setViewBox(QRect(0, 0, PlotWidth, PlotHeight));
        svg.setTitle(chart->title());
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, PlotWidth, PlotHeight), scene.sceneRect());
    } else {
        QImage image(PlotWidth, PlotHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(0, 0, PlotWidth, PlotHeight), scene.sceneRect());
        }
        if (!image.save(&buffer, "PNG"))
            return fail("Cannot draw the plot for " + path + ": the PNG writer failed.");
    }
    return writeFileSafely(path, std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

} // namespace stablematch
