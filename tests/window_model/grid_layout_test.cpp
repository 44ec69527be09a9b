#include "window_model/grid_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stablematch {
namespace {

// Lines of 16 pixels, numbers up to 14 pixels wide: the grid starts 22 pixels in from the
// left (margin, widest number, gap) and 22 down (margin, a line, gap).
constexpr GridTextSize Text{16, 14};

struct LayoutCase {
    const char* name;
    int n;
    int width;
    int height;
    int legendLines;
    GridLayout expected; // n, left, top, width, height, rowStep, columnStep, legendTop
};

class GridLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GridLayouts, FillTheRoomWithinTheirProportions)
{
    const LayoutCase& row = GetParam();
    const GridLayout grid = gridLayout(row.n, row.width, row.height, Text, row.legendLines);
    const GridLayout& expected = row.expected;
    EXPECT_EQ(grid.n, expected.n);
    EXPECT_EQ(grid.left, expected.left);
    EXPECT_EQ(grid.top, expected.top);
    EXPECT_EQ(grid.width, expected.width);
    EXPECT_EQ(grid.height, expected.height);
    EXPECT_EQ(grid.rowStep, expected.rowStep);
    EXPECT_EQ(grid.columnStep, expected.columnStep);
    EXPECT_EQ(grid.legendTop, expected.legendTop);
}

// Below the grid: a gap of 4, the legend's lines of 16 and 6 more, and the margin of 4.
INSTANTIATE_TEST_SUITE_P(
    Rooms, GridLayouts,
    ::testing::Values(LayoutCase{"RoomyView", 10, 600, 400, 1, {10, 22, 22, 528, 352, 1, 1, 378}},
                      // Cells of 15 pixels are too low for a line of 16: every second row numbered.
                      LayoutCase{"WideViewCellsHalfAgainAsWideAsHigh", 10, 1400, 200, 1, {10, 22, 22, 228, 152, 2, 1, 178}},
                      // 20 high, 42 wide: what two ranks and the matched mark need on a line.
                      LayoutCase{"WideViewCellsAsWideAsTwoRanksNeed", 10, 1400, 252, 1, {10, 22, 22, 420, 204, 1, 1, 230}},
                      LayoutCase{"TallViewCellsAQuarterHigherThanWide", 10, 200, 900, 1, {10, 22, 22, 174, 217, 1, 2, 243}},
                      // The Matching page maximised at 1366 × 768 and display scale 2, in logical
                      // pixels: cells of 60 × 40, not 113 × 40.
                      LayoutCase{"MaximisedAtScaleTwoKeepsCellsReadable", 8, 930, 370, 1, {8, 22, 22, 483, 322, 1, 1, 348}},
                      LayoutCase{"TwoLegendLinesTakeALine", 10, 600, 400, 2, {10, 22, 22, 504, 336, 1, 1, 362}},
                      // Too little room: a pixel a cell all the same, a number every 20.
                      LayoutCase{"LargeGridInATinyView", 119, 100, 100, 2, {119, 22, 22, 119, 119, 20, 20, 145}},
                      LayoutCase{"EmptyGridLaidOutAsOne", 0, 300, 300, 1, {1, 22, 22, 274, 252, 1, 1, 278}}),
    [](const ::testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

// Named people: the row headings take the wider of the numbers and the names, the column
// headings a second line; the headings are found under a point as the cells are.
TEST(GridLayoutWithNames, HeadingsMakeRoomAndAreFoundUnderAPoint)
{
    const GridLayout named = gridLayout(10, 600, 400, GridTextSize{16, 14, 80, 2}, 1);
    EXPECT_EQ(named.left, 4 + 80 + 4);
    EXPECT_EQ(named.top, 4 + 2 * 16 + 2);
    const GridLayout numbers = gridLayout(10, 600, 400, GridTextSize{16, 14, 10, 1}, 1);
    EXPECT_EQ(numbers.left, 22) << "a heading narrower than the numbers changes nothing";
    EXPECT_EQ(numbers.top, 22);
    const GridRect cell = named.cell(3, 7);
    EXPECT_EQ(named.rowHeadingAt(10, cell.top + 1), 3);
    EXPECT_EQ(named.columnHeadingAt(cell.left + 1, 5), 7);
    EXPECT_EQ(named.rowHeadingAt(cell.left, cell.top), 0) << "a cell is no heading";
    EXPECT_EQ(named.columnHeadingAt(cell.left, cell.top), 0);
    EXPECT_EQ(named.rowHeadingAt(10, 5), 0) << "the corner above the row headings";
    EXPECT_EQ(named.rowHeadingAt(10, named.rowEdge(10) + 2), 0) << "below the last row";
}

struct StepCase {
    const char* name;
    int cell;
    int needed;
    int expected;
};

class NumberSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(NumberSteps, LeaveEachNumberTheRoomItNeeds)
{
    EXPECT_EQ(numberStep(GetParam().cell, GetParam().needed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, NumberSteps,
                         ::testing::Values(StepCase{"RoomForEvery", 20, 16, 1}, StepCase{"JustRoomForEvery", 16, 16, 1},
                                           StepCase{"EverySecond", 15, 16, 2}, StepCase{"EveryFifth", 4, 18, 5},
                                           StepCase{"EveryTwentieth", 1, 18, 20}, StepCase{"NoRoomGivesTheLargest", 0, 16, 10000},
                                           StepCase{"AtMostTenThousand", 1, 30000, 10000}),
                         [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

struct TileCase {
    const char* name;
    GridLayout grid; // n, left, top, width, height
};

class GridCellsTile : public ::testing::TestWithParam<TileCase> {};

// Every pixel of every cell is found in that cell again, the cells meet edge to edge with
// none empty, and the pixels round the grid belong to no cell.
TEST_P(GridCellsTile, EveryPixelInExactlyOneCell)
{
    const GridLayout& grid = GetParam().grid;
    for (int man = 1; man <= grid.n; ++man) {
        for (int woman = 1; woman <= grid.n; ++woman) {
            const GridRect cell = grid.cell(man, woman);
            ASSERT_GE(cell.width, 1);
            ASSERT_GE(cell.height, 1);
            if (woman < grid.n) {
                ASSERT_EQ(cell.left + cell.width, grid.cell(man, woman + 1).left);
            }
            if (man < grid.n) {
                ASSERT_EQ(cell.top + cell.height, grid.cell(man + 1, woman).top);
            }
            for (int y = cell.top; y < cell.top + cell.height; ++y) {
                for (int x = cell.left; x < cell.left + cell.width; ++x)
                    ASSERT_EQ(grid.cellAt(x, y), (BlockingPair{man, woman})) << "pixel " << x << ", " << y;
            }
        }
    }
    const int right = grid.left + grid.width;
    const int bottom = grid.top + grid.height;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {grid.left - 1, grid.top}, {grid.left, grid.top - 1}, {right, grid.top}, {grid.left, bottom}, {right, bottom}})
        EXPECT_EQ(grid.cellAt(x, y), std::nullopt) << "pixel " << x << ", " << y;
}

// Grids whose room divides unevenly, so that their cells differ by a pixel, and one of a
// pixel a cell.
INSTANTIATE_TEST_SUITE_P(Grids, GridCellsTile,
                         ::testing::Values(TileCase{"OneCell", {1, 5, 7, 13, 9}}, TileCase{"SevenUneven", {7, 22, 22, 100, 50}},
                                           TileCase{"ThreeAtTheOrigin", {3, 0, 0, 10, 11}},
                                           TileCase{"LargeUneven", {119, 29, 23, 547, 193}},
                                           TileCase{"LargePixelCells", {119, 4, 4, 119, 119}}),
                         [](const ::testing::TestParamInfo<TileCase>& row) { return std::string(row.param.name); });

struct MarkCase {
    const char* name;
    int width; // of the one cell of a 1 × 1 grid at (0, 0)
    int height;
    GridRect expected;
};

class MatchedMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MatchedMarks, AreSquaresInTheMiddleOrTheWholeTinyCell)
{
    const GridLayout grid{1, 0, 0, GetParam().width, GetParam().height};
    EXPECT_EQ(grid.matchedMark(1, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, MatchedMarks,
                         ::testing::Values(MarkCase{"LargeCellAThirdIn", 30, 30, {10, 10, 10, 10}},
                                           MarkCase{"WideCellSquareInTheMiddle", 60, 30, {25, 10, 10, 10}},
                                           MarkCase{"HighCellSquareInTheMiddle", 30, 60, {10, 25, 10, 10}},
                                           MarkCase{"SmallCellAQuarterIn", 8, 8, {2, 2, 4, 4}},
                                           MarkCase{"TinyCellWhole", 5, 5, {0, 0, 5, 5}},
                                           MarkCase{"TinyWideCellWhole", 10, 5, {0, 0, 10, 5}}),
                         [](const ::testing::TestParamInfo<MarkCase>& row) { return std::string(row.param.name); });

struct FitCase {
    const char* name;
    int cellWidth; // of the one cell of a 1 × 1 grid
    int cellHeight;
    GridShading shading;
    RankFit expected;
};

class RankFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(RankFits, WriteAsManyRanksAsFit)
{
    const GridLayout grid{1, 0, 0, GetParam().cellWidth, GetParam().cellHeight};
    EXPECT_EQ(rankFit(grid, Text, GetParam().shading), GetParam().expected);
}

// Text of 16 by 14: two lines need cells of 34 × 34; one line needs the two numbers, the
// matched mark between them and 6 pixels; one number 18 × 16.
INSTANTIATE_TEST_SUITE_P(Cells, RankFits,
                         ::testing::Values(FitCase{"TwoLines", 34, 34, GridShading::BothRanks, RankFit::TwoLines},
                                           FitCase{"OneLineWhenTooLowForTwo", 60, 20, GridShading::BothRanks, RankFit::OneLine},
                                           FitCase{"OneLineJustBesideTheMark", 42, 20, GridShading::BothRanks, RankFit::OneLine},
                                           FitCase{"NoneWhenBothDoNotFit", 41, 20, GridShading::BothRanks, RankFit::None},
                                           FitCase{"HisAloneUnderHisShading", 41, 20, GridShading::MansRank, RankFit::Single},
                                           FitCase{"HersAloneUnderHerShading", 18, 16, GridShading::WomansRank, RankFit::Single},
                                           FitCase{"NoneUnderWhoPrefersWhom", 41, 20, GridShading::AbovePartner, RankFit::None},
                                           FitCase{"NoneWhenANumberIsTooWide", 17, 16, GridShading::MansRank, RankFit::None},
                                           FitCase{"NoneWhenALineIsTooHigh", 60, 15, GridShading::MansRank, RankFit::None}),
                         [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

TEST(GridRanges, AreTheCellsAViewMeets)
{
    const GridLayout grid{10, 20, 20, 100, 100}; // cells of 10 × 10
    EXPECT_EQ(grid.cellsMeeting({0, 0, 200, 200}), (GridCellRange{1, 10, 1, 10})) << "the whole grid";
    // Columns 3 to 5 (40 to 69) and rows 5 and 6 (60 to 79) meet x 45 to 64, y 62 to 71.
    EXPECT_EQ(grid.cellsMeeting({45, 62, 20, 10}), (GridCellRange{5, 6, 3, 5}));
    EXPECT_EQ(grid.cellsMeeting({40, 60, 10, 10}), (GridCellRange{5, 5, 3, 3})) << "exactly one cell";
    const GridCellRange below = grid.cellsMeeting({0, 120, 200, 50});
    EXPECT_GT(below.firstMan, below.lastMan) << "below the grid";
    const GridCellRange left = grid.cellsMeeting({0, 0, 20, 200});
    EXPECT_GT(left.firstWoman, left.lastWoman) << "left of the grid";
}

struct SpanCase {
    const char* name;
    int width; // of a 3 × 3 grid's columns together
    double pixelRatio;
    std::vector<int> sizes; // of the three columns in device pixels
};

class PixelSpans : public ::testing::TestWithParam<SpanCase> {};

// Each column's device pixels come together, numbered from 0 in it, each knowing its
// column's width: the picture of the cells is drawn from these.
TEST_P(PixelSpans, NumberEachColumnsDevicePixels)
{
    const GridLayout grid{3, 7, 0, GetParam().width, 3};
    std::vector<GridPixelSpan> expected;
    for (int person = 0; person < 3; ++person) {
        const int size = GetParam().sizes[static_cast<std::size_t>(person)];
        for (int offset = 0; offset < size; ++offset)
            expected.push_back({person, offset, size});
    }
    EXPECT_EQ(grid.columnSpans(GetParam().pixelRatio), expected);
}

// Edges at i × width / 3 pixels (0, 3, 6 and 10 for 10), times the ratio, rounded.
INSTANTIATE_TEST_SUITE_P(Densities, PixelSpans,
                         ::testing::Values(SpanCase{"OnePixelAPixel", 10, 1.0, {3, 3, 4}},
                                           SpanCase{"TwoDevicePixelsAPixel", 10, 2.0, {6, 6, 8}},
                                           SpanCase{"HalfPixelsRoundedAway", 10, 1.5, {5, 4, 6}},
                                           SpanCase{"EvenColumnsUnevenOnScreen", 9, 1.25, {4, 4, 3}}),
                         [](const ::testing::TestParamInfo<SpanCase>& row) { return std::string(row.param.name); });

struct HalfCase {
    const char* name;
    int x; // in a cell of 4 × 4 device pixels
    int y;
    bool upper;
};

class CellHalves : public ::testing::TestWithParam<HalfCase> {};

TEST_P(CellHalves, SplitAtTheDiagonal) { EXPECT_EQ(inUpperHalf({0, GetParam().x, 4}, {0, GetParam().y, 4}), GetParam().upper); }

INSTANTIATE_TEST_SUITE_P(Pixels, CellHalves,
                         ::testing::Values(HalfCase{"TopLeftCorner", 0, 0, true}, HalfCase{"TouchingTheDiagonal", 1, 1, true},
                                           HalfCase{"TopRightCorner", 3, 0, false}, HalfCase{"CrossingTheDiagonal", 2, 1, false},
                                           HalfCase{"BottomLeftCorner", 0, 3, false}, HalfCase{"BottomRightCorner", 3, 3, false}),
                         [](const ::testing::TestParamInfo<HalfCase>& row) { return std::string(row.param.name); });

struct SplitCase {
    const char* name;
    int cell; // pixels each way of the one cell of a 1 × 1 grid
    double pixelRatio;
    bool split;
};

class CellSplits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CellSplits, NeedFourDevicePixels)
{
    const GridLayout grid{1, 0, 0, GetParam().cell, GetParam().cell};
    EXPECT_EQ(grid.splitsCells(GetParam().pixelRatio), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellSplits,
                         ::testing::Values(SplitCase{"FourPixels", 4, 1.0, true}, SplitCase{"ThreePixels", 3, 1.0, false},
                                           SplitCase{"ThreePixelsOnADenseScreen", 3, 2.0, true},
                                           SplitCase{"TwoPixelsAtOneAndAHalf", 2, 1.5, false}),
                         [](const ::testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.name); });

struct ZoomCase {
    const char* name;
    int n;
    int viewWidth;
    int viewHeight;
    double expected;
};

class LargestZooms : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(LargestZooms, GiveCellsOfFiveLines)
{
    EXPECT_DOUBLE_EQ(largestZoom(GetParam().n, 16, GetParam().viewWidth, GetParam().viewHeight), GetParam().expected);
}

// 5 lines of 16 pixels a cell, n cells across the view's smaller side (at least 40 pixels).
INSTANTIATE_TEST_SUITE_P(Views, LargestZooms,
                         ::testing::Values(ZoomCase{"Ten", 10, 600, 400, 2.0}, ZoomCase{"Large", 119, 600, 400, 23.8},
                                           ZoomCase{"NeverBelowFitting", 2, 600, 400, 1.0},
                                           ZoomCase{"EmptyGridAsOne", 0, 600, 400, 1.0},
                                           ZoomCase{"TinyViewCountsForty", 10, 20, 30, 20.0}),
                         [](const ::testing::TestParamInfo<ZoomCase>& row) { return std::string(row.param.name); });

struct BoundCase {
    const char* name;
    double zoom;
    double largest;
    double expected;
};

class BoundedZooms : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundedZooms, StayFromFittingToLargest)
{
    EXPECT_DOUBLE_EQ(boundedZoom(GetParam().zoom, GetParam().largest), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Zooms, BoundedZooms,
                         ::testing::Values(BoundCase{"Within", 2.5, 4, 2.5}, BoundCase{"BelowFitting", 0.5, 4, 1},
                                           BoundCase{"AboveLargest", 9, 4, 4}, BoundCase{"NearlyFittingIsFitting", 1.009, 4, 1},
                                           BoundCase{"JustAboveFitting", 1.02, 4, 1.02},
                                           BoundCase{"LargestBelowFitting", 3, 0.5, 1}),
                         [](const ::testing::TestParamInfo<BoundCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
