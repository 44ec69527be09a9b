/*
 * Checks how GridCells colours the cells of a grid of men (rows) by women (columns), and the
 * colour helpers it relies on. Each cell has two shades, upper and lower. They come from the
 * instance's ranks, or, under AbovePartner, from who ranks whom above a partner. speckColour folds
 * the two halves into one colour, rankShade fades a colour by rank, and isDark chooses the text
 * colour. A GridCells needs setInstance before setMatching. The matching's marks last until the
 * next setMatching replaces them or a setInstance clears them.
 */
#include "window_model/grid_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace stablematch {
namespace {

// The 3 × 3 instance the documentation works through: man 2 ranks woman 1 first, and she
// ranks him last; man 1 ranks woman 3 first, and she ranks him first.
Instance sample() { return {3, {2, 3, 1, 1, 2, 3, 3, 2, 1}, {1, 3, 2, 2, 3, 1, 1, 2, 3}}; }

// Expected shades are built with the same helpers the code uses, so the cases test which shade
// each half gets, not the exact colour values.
const GridColour HisFirst = rankShade(grid_colour::Men, 1, 3);
const GridColour HersLast = rankShade(grid_colour::Women, 3, 3);
const GridColour HePrefers = preferredShade(grid_colour::Men);
const GridColour ShePrefers = preferredShade(grid_colour::Women);
constexpr GridColour Pale = grid_colour::Pale;

// The name field becomes the test's name through the lambda, so it may hold only letters, digits
// and underscores, and it must differ from every other row's name.
struct ShadeCase {
    const char* name;
    GridShading shading;
    // matching[m − 1] is the woman man m holds, and 0 means he holds none; {0, 2, 0} leaves men 1
    // and 3 unmatched.
    Matching matching; // empty: none set yet
    int man;
    int woman;
    CellShades expected;
};

class CellShading : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(CellShading, ShowsTheRanksOrWhoPrefersWhom)
{
    GridCells cells;
    cells.setInstance(sample());
    // Blocking pairs and swapped men are passed empty, so each case sets only the matching.
    if (!GetParam().matching.empty())
        cells.setMatching(GetParam().matching, {}, {});
    // shades takes the man before the woman and returns the upper half first, then the lower half.
    EXPECT_EQ(cells.shades(GetParam().man, GetParam().woman, GetParam().shading), GetParam().expected);
}

// In sample() each row gives the ranks a person assigns to the other side, in order. Take
// OnlyShePrefers, cell (3, 2). Man 3's row {3, 2, 1} ranks woman 2 second, behind his partner
// woman 3, so his half is Pale. Woman 2's row {2, 3, 1} ranks man 3 first, above her partner man 2
// (third), so her half is ShePrefers. A person with no partner gets a Pale half, and so does a
// matched cell.
INSTANTIATE_TEST_SUITE_P(
    Shadings, CellShading,
    ::testing::Values(
        // Man 2 ranks woman 1 first, she ranks him last.
        ShadeCase{"BothRanksHisUpperHersLower", GridShading::BothRanks, {}, 2, 1, {HisFirst, HersLast}},
        ShadeCase{"MansRankInBothHalves", GridShading::MansRank, {}, 2, 1, {HisFirst, HisFirst}},
        ShadeCase{"WomansRankInBothHalves", GridShading::WomansRank, {}, 2, 1, {HersLast, HersLast}},
        ShadeCase{"AbovePartnerPaleBeforeAMatching", GridShading::AbovePartner, {}, 1, 3, {Pale, Pale}},
        // Matched 1–1, 2–2, 3–3: man 1 and woman 3 each rank the other above their partners.
        ShadeCase{"AbovePartnerBothPrefer", GridShading::AbovePartner, {1, 2, 3}, 1, 3, {HePrefers, ShePrefers}},
        ShadeCase{"AbovePartnerOnlyHePrefers", GridShading::AbovePartner, {1, 2, 3}, 2, 1, {HePrefers, Pale}},
        ShadeCase{"AbovePartnerOnlyShePrefers", GridShading::AbovePartner, {1, 2, 3}, 3, 2, {Pale, ShePrefers}},
        ShadeCase{"AbovePartnerMatchedCellPale", GridShading::AbovePartner, {1, 2, 3}, 1, 1, {Pale, Pale}},
        // A replay of proposals: only man 2 holds a woman so far.
        ShadeCase{"AbovePartnerUnmatchedPeoplePale", GridShading::AbovePartner, {0, 2, 0}, 1, 3, {Pale, Pale}},
        ShadeCase{"AbovePartnerMatchedManBesideUnmatchedWoman", GridShading::AbovePartner, {0, 2, 0}, 2, 1, {HePrefers, Pale}}),
    [](const ::testing::TestParamInfo<ShadeCase>& row) { return std::string(row.param.name); });

struct SpeckCase {
    const char* name;
    GridShading shading;
    CellShades halves;
    GridColour expected;
};

class SpeckColours : public ::testing::TestWithParam<SpeckCase> {};

// Under AbovePartner a single preference keeps its colour whole and only a double one is blended.
// Under the rank shadings both halves are always blended, Pale included.
TEST_P(SpeckColours, KeepWhoPrefersWhomWholeAndBlendTheRest)
{
    EXPECT_EQ(speckColour(GetParam().halves, GetParam().shading), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SpeckColours,
    ::testing::Values(SpeckCase{"OnlyHePrefers", GridShading::AbovePartner, {HePrefers, Pale}, HePrefers},
                      SpeckCase{"OnlyShePrefers", GridShading::AbovePartner, {Pale, ShePrefers}, ShePrefers},
                      SpeckCase{"BothPrefer", GridShading::AbovePartner, {HePrefers, ShePrefers}, blend(HePrefers, ShePrefers)},
                      SpeckCase{"NeitherPrefers", GridShading::AbovePartner, {Pale, Pale}, Pale},
                      SpeckCase{"RanksBlended", GridShading::BothRanks, {HisFirst, HersLast}, blend(HisFirst, HersLast)},
                      SpeckCase{"RanksBlendedEvenBesidePale", GridShading::BothRanks, {Pale, HersLast}, blend(Pale, HersLast)}),
    [](const ::testing::TestParamInfo<SpeckCase>& row) { return std::string(row.param.name); });

struct ColourCase {
    const char* name;
    GridColour colour;
    int rank;
    int n;
    GridColour expected;
};

class RankShades : public ::testing::TestWithParam<ColourCase> {};

// rank is 1-based out of n; a list of one counts its only rank as first.
TEST_P(RankShades, RunFromNearlyFullColourToNearlyWhite)
{
    EXPECT_EQ(rankShade(GetParam().colour, GetParam().rank, GetParam().n), GetParam().expected);
}

// Each channel moves 0.9 of the way from white to the colour for a first choice, 0.12 for a
// last one, rounded to the nearest whole number.
INSTANTIATE_TEST_SUITE_P(Ranks, RankShades,
                         ::testing::Values(ColourCase{"FirstChoice", {55, 155, 255}, 1, 3, {75, 165, 255}},
                                           ColourCase{"Middle", {55, 155, 255}, 2, 3, {153, 204, 255}},
                                           ColourCase{"LastChoice", {55, 155, 255}, 3, 3, {231, 243, 255}},
                                           ColourCase{"OnlyChoiceIsFirst", {55, 155, 255}, 1, 1, {75, 165, 255}}),
                         [](const ::testing::TestParamInfo<ColourCase>& row) { return std::string(row.param.name); });

struct DarkCase {
    const char* name;
    GridColour colour;
    bool dark;
};

class DarkColours : public ::testing::TestWithParam<DarkCase> {};

// The greys place the dark threshold between 127 and 128. The men's full blue counts as dark and
// the women's full orange does not.
TEST_P(DarkColours, TakeWhiteText) { EXPECT_EQ(isDark(GetParam().colour), GetParam().dark); }

INSTANTIATE_TEST_SUITE_P(Backgrounds, DarkColours,
                         ::testing::Values(DarkCase{"Black", {0, 0, 0}, true}, DarkCase{"White", {255, 255, 255}, false},
                                           DarkCase{"GreyJustDark", {127, 127, 127}, true},
                                           DarkCase{"GreyJustLight", {128, 128, 128}, false},
                                           DarkCase{"MensFullBlue", grid_colour::Men, true},
                                           DarkCase{"WomensFullOrange", grid_colour::Women, false}),
                         [](const ::testing::TestParamInfo<DarkCase>& row) { return std::string(row.param.name); });

// A new matching replaces the marks of the one before: its blocking pairs, matched cells and
// swapped men; a new instance clears them all.
TEST(GridCellMarks, FollowEachMatchingAndClearWithANewInstance)
{
    GridCells cells;
    cells.setInstance(sample());
    // Blocking pairs are (man, woman).
    cells.setMatching({1, 2, 3}, {{1, 3}}, {});
    EXPECT_TRUE(cells.isMatched(1, 1));
    EXPECT_TRUE(cells.isBlocking(1, 3));
    EXPECT_FALSE(cells.isBlocking(2, 1));

    // The second call changes the matching, moves the blocking pair from (1, 3) to (2, 1), and
    // gives the swapped men. isMatched and isBlocking must show only the new marks.
    cells.setMatching({1, 3, 2}, {{2, 1}}, {2, 3});
    EXPECT_FALSE(cells.isBlocking(1, 3));
    EXPECT_TRUE(cells.isBlocking(2, 1));
    EXPECT_TRUE(cells.isMatched(2, 3));
    EXPECT_FALSE(cells.isMatched(2, 2));
    // swappedMen returns the men exactly as they were passed to setMatching.
    EXPECT_EQ(cells.swappedMen(), (std::vector<int>{2, 3}));
    EXPECT_EQ(cells.shades(3, 2, GridShading::AbovePartner), (CellShades{Pale, Pale})) << "man 3 now has woman 2";

    // The same instance set again still clears the matching, blocking pairs and swapped men.
    cells.setInstance(sample());
    EXPECT_TRUE(cells.matching().empty());
    EXPECT_TRUE(cells.blockingPairs().empty());
    EXPECT_TRUE(cells.swappedMen().empty());
    EXPECT_FALSE(cells.isBlocking(2, 1));
    EXPECT_FALSE(cells.isMatched(1, 1));
}

} // namespace
} // namespace stablematch
