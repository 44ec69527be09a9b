// The Qt Charts plotter writes a real image of both layouts through the safe writer.
#include "plot/experiment_plot.h"

#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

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

} // namespace
} // namespace stablematch
