// The Qt Charts plotter, offscreen: the file types it writes, and the same file rules as
// every other file the program writes.
#include "plot/experiment_plot.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;

std::vector<SizeSummary> someSummaries()
{
    std::vector<SizeSummary> summaries(2);
    summaries[0].n = 5;
    summaries[0].meanSwaps = 3;
    summaries[0].meanGaleShapley = 8;
    summaries[1].n = 119;
    summaries[1].meanSwaps = 9000;
    summaries[1].meanGaleShapley = 300;
    summaries[1].shareUnstable = 0.7;
    return summaries;
}

TEST(ExperimentPlot, WritesAPngOrAnSvgByTheFilesEnding)
{
    TempFolder folder;
    const QtExperimentPlotter plotter;
    const auto png = folder.path() / "plot.png";
    ASSERT_TRUE(plotter.write(someSummaries(), png.string()));
    const std::string image = readWholeFile(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    EXPECT_EQ(image.substr(16, 8), std::string("\0\0\x03\xe8\0\0\x02\x58", 8)) << "1000 x 600";

    const auto svg = folder.path() / "plot.SVG";
    ASSERT_TRUE(plotter.write(someSummaries(), svg.string()));
    EXPECT_NE(readWholeFile(svg).find("<svg"), std::string::npos);
}

TEST(ExperimentPlot, RefusesOtherTypesAndTargetsThatAreNotPlainFiles)
{
    TempFolder folder;
    const QtExperimentPlotter plotter;
    const Expected<void> jpeg = plotter.checkPath("chart.jpg");
    ASSERT_FALSE(jpeg);
    EXPECT_EQ(jpeg.error().message, "The plot file 'chart.jpg' must end in .png or .svg.");

    std::filesystem::create_symlink("/dev/null", folder.path() / "x.png");
    const Expected<void> linked = plotter.write(someSummaries(), (folder.path() / "x.png").string());
    ASSERT_FALSE(linked);
    EXPECT_NE(linked.error().message.find("symbolic link"), std::string::npos) << linked.error().message;
    EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "x.png"), "/dev/null");
}

} // namespace
} // namespace stablematch
