#include "window_model/pairs_layout.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

// A line per matched pair, swapped ones marked, then the blocking pairs dashed; a man not
// matched yet has no line.
TEST(PairsLines, MatchedThenBlockingWithTheSwapMarked)
{
    const Matching matching{2, 0, 1, 3};
    const std::vector<BlockingPair> blocking{{2, 2}, {4, 1}};
    const std::vector<PairsLine> expected{{1, 2, PairsLineKind::Matched, false},
                                          {3, 1, PairsLineKind::Matched, true},
                                          {4, 3, PairsLineKind::Matched, true},
                                          {2, 2, PairsLineKind::Blocking, false},
                                          {4, 1, PairsLineKind::Blocking, false}};
    EXPECT_EQ(pairsLines(matching, blocking, {3, 4}), expected);
    EXPECT_TRUE(pairsLines({}, {}, {}).empty());
}

struct PairsCase {
    const char* name;
    int n;
    int width;
    int height;
    int labelWidth;
    int menRight;  // where the men's lines start
    int womenLeft; // where the women's lines end
    int rowHeight;
};

void PrintTo(const PairsCase& row, std::ostream* out) { *out << row.name; }

class PairsLayouts : public ::testing::TestWithParam<PairsCase> {};

// Labels as wide as wanted but at most a third each; rows share the height, never below a
// line of text; both sides' rows at the same heights, inside the drawing.
TEST_P(PairsLayouts, PlaceLabelsAndRows)
{
    const PairsCase& row = GetParam();
    const PairsLayout pairs = pairsLayout(row.n, row.width, row.height, 16, row.labelWidth);
    EXPECT_EQ(pairs.menRight, row.menRight);
    EXPECT_EQ(pairs.womenLeft, row.womenLeft);
    EXPECT_EQ(pairs.rowHeight, row.rowHeight);
    EXPECT_LT(pairs.menRight, pairs.womenLeft);
    EXPECT_GE(pairs.rowHeight, 18);
    EXPECT_EQ(pairs.manLabel(1).top, pairs.womanLabel(1).top);
    EXPECT_EQ(pairs.rowCentre(pairs.n) - pairs.rowCentre(1), (pairs.n - 1) * pairs.rowHeight);
    EXPECT_GE(pairs.manLabel(1).top, pairs.headingTop + 16);
    if (row.height >= PairsLayout::neededHeight(row.n, 16)) {
        EXPECT_LE(pairs.bottom(), row.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PairsLayouts,
                         ::testing::Values(
                             // 4 + 40 + 10 = 54; 596 - 50 = 546; rows (400 - 24 - 4) / 4 = 93.
                             PairsCase{"ShortLabelsRoomyView", 4, 600, 400, 40, 54, 546, 93},
                             // Labels capped at a third of 592 = 197.
                             PairsCase{"LongNamesCappedAtAThird", 4, 600, 400, 1000, 201, 399, 93},
                             // 30 rows in 300 pixels would be 9 high: a line of text wins, and the view scrolls.
                             PairsCase{"ManyRowsKeepALineEach", 30, 600, 300, 40, 54, 546, 18},
                             PairsCase{"NoneLaidOutAsOne", 0, 600, 400, 40, 54, 546, 372}),
                         [](const ::testing::TestParamInfo<PairsCase>& row) { return std::string(row.param.name); });

TEST(PairsLayout, ShowsUpToItsLargestN)
{
    EXPECT_FALSE(pairsViewShows(0));
    EXPECT_TRUE(pairsViewShows(1));
    EXPECT_TRUE(pairsViewShows(PairsLargestN));
    EXPECT_FALSE(pairsViewShows(PairsLargestN + 1));
}

} // namespace
} // namespace stablematch
