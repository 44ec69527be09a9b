// The Qt Charts plotter, offscreen: a real image of both layouts, the file types it writes,
// the charts of the dynamics drawn from a real experiment's CSV, and the same file rules as
// every other file the program writes.
#include "plot/experiment_plot.h"

#include "experiment/csv.h"
#include "experiment/csv_reader.h"
#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace stablematch {
namespace {

std::vector<SizeSummary> summaries(const std::vector<PreferenceModel>& models, const std::vector<int>& sizes)
{
    std::vector<SizeSummary> all;
    for (const PreferenceModel& model : models) {
        for (const int n : sizes) {
            SizeSummary s;
            s.model = model;
            s.n = n;
            s.trials = 10;
            s.meanSwaps = n * 10.0;
            s.meanGaleShapley = n * 2.0;
            s.meanGaleShapleyProposals = n * 4.0;
            s.shareCycles = n / 200.0;
            s.shareUnstable = n / 150.0;
            s.meanStableMatchings = n / 3.0;
            all.push_back(s);
        }
    }
    return all;
}

struct PlotCase {
    const char* name;
    std::vector<SizeSummary> summaries;
    std::string file;
};

class PlotFiles : public ::testing::TestWithParam<PlotCase> {};

TEST_P(PlotFiles, AreWrittenWithBothCharts)
{
    testing::TempFolder folder;
    const std::string path = (folder.path() / GetParam().file).string();
    const QtExperimentPlotter plotter;
    const Expected<void> written = plotter.write(GetParam().summaries, path);
    ASSERT_TRUE(written) << written.error().message;
    if (path.ends_with(".png")) {
        const QImage image(QString::fromStdString(path));
        EXPECT_EQ(image.width(), 1100);
        EXPECT_EQ(image.height(), 1120);
    } else {
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PlotFiles,
    ::testing::Values(PlotCase{"AgainstSize", summaries({{}}, {5, 10, 119, 1000}), "sizes.png"},
                      PlotCase{"AgainstSizeAsSvg", summaries({{}}, {5, 10, 119}), "sizes.svg"},
                      PlotCase{"OneSize", summaries({{}}, {40}), "one.png"},
                      PlotCase{"Sweep", summaries({{ModelKind::Mallows, 0.2}, {ModelKind::Mallows, 1}}, {20, 119}), "sweep.png"}),
    [](const ::testing::TestParamInfo<PlotCase>& row) { return std::string(row.param.name); });

TEST(PlotFiles, RefuseOtherTypesAndNothingToDraw)
{
    const QtExperimentPlotter plotter;
    EXPECT_EQ(plotter.checkPath("chart.jpg").error().message, "The plot file 'chart.jpg' must end in .png or .svg.");
    testing::TempFolder folder;
    const auto path = (folder.path() / "empty.png").string();
    EXPECT_FALSE(plotter.write({}, path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PlotFiles, AreAPngOrAnSvgByTheFilesEnding)
{
    testing::TempFolder folder;
    const QtExperimentPlotter plotter;
    const auto png = folder.path() / "plot.png";
    ASSERT_TRUE(plotter.write(summaries({{}}, {5, 119}), png.string()));
    const std::string image = testing::readWholeFile(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    EXPECT_EQ(image.substr(16, 8), std::string("\0\0\x04\x4c\0\0\x04\x60", 8)) << "1100 x 1120";

    const auto svg = folder.path() / "plot.SVG";
    ASSERT_TRUE(plotter.write(summaries({{}}, {5, 119}), svg.string()));
    EXPECT_NE(testing::readWholeFile(svg).find("<svg"), std::string::npos);
}

// The legend names what the chart shows: the ringed lower bounds where counts were capped,
// and the asymptotic forms beside the uniform model only.
TEST(PlotFiles, MarkCappedCountsAndShowTheTheoryForUniformListsOnly)
{
    testing::TempFolder folder;
    const QtExperimentPlotter plotter;
    const auto legendOf = [&](std::vector<SizeSummary> all, const char* file) {
        const auto path = folder.path() / file;
        EXPECT_TRUE(plotter.write(all, path.string()));
        return testing::readWholeFile(path);
    };
    std::vector<SizeSummary> capped = summaries({{}}, {5, 40, 119});
    for (SizeSummary& s : capped) {
        s.latticeTrials = s.trials;
        s.cappedStableMatchings = s.n == 119 ? 2 : 0;
    }
    const std::string uniform = legendOf(capped, "capped.svg");
    EXPECT_NE(uniform.find("a lower bound (counts capped)"), std::string::npos);
    EXPECT_NE(uniform.find("asymptotic for uniform lists"), std::string::npos);
    const std::string whole = legendOf(summaries({{}}, {5, 40}), "whole.svg");
    EXPECT_EQ(whole.find("lower bound"), std::string::npos);
    const std::string mallows = legendOf(summaries({{ModelKind::Mallows, 0.5}}, {5, 40}), "mallows.svg");
    EXPECT_NE(mallows.find("Stable matchings"), std::string::npos);
    EXPECT_EQ(mallows.find("asymptotic"), std::string::npos);
    EXPECT_EQ(mallows.find("H(n)"), std::string::npos);
}

// A real experiment with the dynamics, written to its CSV and read back as merge and --resume
// read it; the summaries of its rows.
std::vector<SizeSummary> summariesOfACsv(const testing::TempFolder& folder, ExperimentPlan plan)
{
    std::ostringstream text;
    text << experimentLine(plan) << csvHeader(plan);
    const Expected<std::size_t> done = runExperiment(plan, std::atomic<bool>{false}, [&](const TrialResult& r) {
        text << csvRow(r);
        return true;
    });
    EXPECT_TRUE(done);
    const auto csv = folder.path() / "runs.csv";
    std::ofstream(csv) << text.str();
    Expected<ExperimentCsvReader> reader = ExperimentCsvReader::open(std::make_unique<std::ifstream>(csv), csv.string());
    EXPECT_TRUE(reader) << reader.error().message;
    ExperimentStatistics statistics(reader->plan().maxSwaps);
    for (;;) {
        Expected<std::optional<ExperimentCsvReader::Row>> row = reader->next();
        EXPECT_TRUE(row) << row.error().message;
        if (!row || !*row)
            break;
        statistics.add((*row)->result);
    }
    return statistics.summaries();
}

struct DynamicsPlot {
    const char* name;
    std::vector<PreferenceModel> models;
    DynamicsOrder order;
    std::vector<std::string> legend; // each line's name, as the legend shows it
};

class DynamicsPlots : public ::testing::TestWithParam<DynamicsPlot> {};

// The dynamics' charts go below the swap method's: the image grows by two charts, each
// dynamics present in the CSV has its lines, the intervals' shading stays out of the legend,
// and the titles are drawn whole.
TEST_P(DynamicsPlots, ShowEachDynamicsBesideTheSwapMethod)
{
    testing::TempFolder folder;
    ExperimentPlan plan;
    plan.sizes = {4, 7, 10};
    plan.trials = 25;
    plan.models = GetParam().models;
    plan.dynamics = {DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate, DynamicsKind::BestResponse};
    plan.maxSteps = 3000;
    plan.dynamicsPlan.order = GetParam().order;
    const std::vector<SizeSummary> all = summariesOfACsv(folder, plan);
    ASSERT_EQ(all.size(), plan.models.size() * plan.sizes.size());

    const QtExperimentPlotter plotter;
    const auto svg = folder.path() / "dynamics.svg";
    ASSERT_TRUE(plotter.write(all, svg.string()));
    const std::string drawn = testing::readWholeFile(svg);
    for (const std::string& name : GetParam().legend)
        EXPECT_NE(drawn.find(">" + name + "<"), std::string::npos) << name;
    for (const char* title : {">share of runs (%)<", ">mean steps or swaps<", ">share of instances (%)<", ">mean per instance<"})
        EXPECT_NE(drawn.find(title), std::string::npos) << title;
    EXPECT_NE(drawn.find("Dynamics beside the swap method: runs ending stable against "), std::string::npos);
    EXPECT_NE(drawn.find("over the runs that reached one"), std::string::npos);
    for (const char* band : {">swap method ", ">random-swap stable", ">best-response steps"})
        EXPECT_EQ(drawn.find(band), std::string::npos) << "a band's name in the legend: " << band;
    EXPECT_EQ(drawn.find("…"), std::string::npos) << "a text cut short";
    EXPECT_EQ(drawn.find("..."), std::string::npos) << "a text cut short";
    EXPECT_EQ(drawn.find("cycles (dashed)") != std::string::npos, GetParam().order == DynamicsOrder::First);

    const auto png = folder.path() / "dynamics.png";
    ASSERT_TRUE(plotter.write(all, png.string()));
    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.width(), 1100);
    EXPECT_EQ(image.height(), 4 * 560);
}

INSTANTIATE_TEST_SUITE_P(
    Experiments, DynamicsPlots,
    ::testing::Values(DynamicsPlot{"AgainstSizeInRandomOrder",
                                   {{}},
                                   DynamicsOrder::Random,
                                   {"Swap method: ends stable", "random-swap: reaches a stable matching",
                                    "roth-vande-vate: reaches a stable matching", "best-response: reaches a stable matching",
                                    "Swap method: mean swaps (all instances)", "random-swap: mean steps (stable runs)",
                                    "roth-vande-vate: mean steps (stable runs)", "best-response: mean steps (stable runs)"}},
                      DynamicsPlot{"AgainstSizeInTheLowestOrder",
                                   {{}},
                                   DynamicsOrder::First,
                                   {"random-swap: reaches a stable matching", "random-swap: cycles (dashed)",
                                    "roth-vande-vate: cycles (dashed)", "best-response: mean steps (stable runs)"}},
                      DynamicsPlot{"SweepInTheLowestOrder",
                                   {{ModelKind::Mallows, 0.3}, {ModelKind::Mallows, 1}},
                                   DynamicsOrder::First,
                                   {"Swap method: ends stable, n = 4", "random-swap: reaches a stable matching, n = 10",
                                    "roth-vande-vate: cycles (dashed), n = 7",
                                    "best-response: mean steps (stable runs), n = 10"}}),
    [](const ::testing::TestParamInfo<DynamicsPlot>& row) { return std::string(row.param.name); });

TEST(PlotFiles, RefuseTargetsThatAreNotPlainFiles)
{
    testing::TempFolder folder;
    const QtExperimentPlotter plotter;
    std::filesystem::create_symlink("/dev/null", folder.path() / "x.png");
    const Expected<void> linked = plotter.write(summaries({{}}, {5}), (folder.path() / "x.png").string());
    ASSERT_FALSE(linked);
    EXPECT_NE(linked.error().message.find("symbolic link"), std::string::npos) << linked.error().message;
    EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "x.png"), "/dev/null");
}

} // namespace
} // namespace stablematch
