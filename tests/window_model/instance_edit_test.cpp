#include "window_model/instance_edit.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct RankCase {
    const char* name;
    std::vector<Rank> row;
    int column;
    const char* text;
    RankEditOutcome outcome;
    std::vector<Rank> after; // the row afterwards: unchanged for a refusal
    int swappedColumn;
    int swappedRank;
};

class RankEdits : public ::testing::TestWithParam<RankCase> {};

// A row stays a permutation whatever is typed: a rank already given is swapped, anything else
// refused with the row untouched.
TEST_P(RankEdits, KeepTheRowAPermutation)
{
    const RankCase& row = GetParam();
    std::vector<Rank> cells = row.row;
    const RankEdit edit = editRank(cells, row.column, row.text);
    EXPECT_EQ(edit.outcome, row.outcome);
    EXPECT_EQ(cells, row.after);
    EXPECT_TRUE(isRankRow(cells));
    EXPECT_EQ(edit.swappedColumn, row.swappedColumn);
    EXPECT_EQ(edit.swappedRank, row.swappedRank);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RankEdits,
    ::testing::Values(
        RankCase{"SwapsWithTheColumnThatHadTheRank", {2, 3, 1, 5, 4}, 1, "5", RankEditOutcome::Swapped, {5, 3, 1, 2, 4}, 4, 2},
        RankCase{"SwapsWithANeighbour", {1, 2, 3}, 3, "2", RankEditOutcome::Swapped, {1, 3, 2}, 2, 3},
        RankCase{"BlanksAroundTheNumberAreIgnored", {1, 2, 3}, 1, " 3\t", RankEditOutcome::Swapped, {3, 2, 1}, 3, 1},
        RankCase{"TheSameRankChangesNothing", {1, 2, 3}, 2, "2", RankEditOutcome::Unchanged, {1, 2, 3}, 0, 0},
        RankCase{"ARowOfOneTakesOnlyOne", {1}, 1, "1", RankEditOutcome::Unchanged, {1}, 0, 0},
        RankCase{"ZeroIsRefused", {1, 2, 3}, 1, "0", RankEditOutcome::OutOfRange, {1, 2, 3}, 0, 0},
        RankCase{"PastNIsRefused", {1, 2, 3}, 1, "4", RankEditOutcome::OutOfRange, {1, 2, 3}, 0, 0},
        RankCase{"AHugeNumberIsRefused", {1, 2, 3}, 1, "99999999999999999999", RankEditOutcome::OutOfRange, {1, 2, 3}, 0, 0},
        RankCase{"ANegativeNumberIsNotARank", {1, 2, 3}, 1, "-1", RankEditOutcome::NotAWholeNumber, {1, 2, 3}, 0, 0},
        RankCase{"LettersAreRefused", {1, 2, 3}, 2, "x", RankEditOutcome::NotAWholeNumber, {1, 2, 3}, 0, 0},
        RankCase{"AFractionIsRefused", {1, 2, 3}, 2, "1.5", RankEditOutcome::NotAWholeNumber, {1, 2, 3}, 0, 0},
        RankCase{"EmptyTextIsRefused", {1, 2, 3}, 3, "", RankEditOutcome::NotAWholeNumber, {1, 2, 3}, 0, 0}),
    [](const ::testing::TestParamInfo<RankCase>& row) { return std::string(row.param.name); });

TEST(RankRowTest, TellsAPermutationFromAnythingElse)
{
    EXPECT_TRUE(isRankRow(std::vector<Rank>{3, 1, 2}));
    EXPECT_TRUE(isRankRow(std::vector<Rank>{}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{1, 1, 2}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{0, 1, 2}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{1, 2, 4}));
}

struct NameCase {
    const char* name;
    std::vector<std::string> names;
    int person;
    const char* text;
    NameEditOutcome outcome;
    std::vector<std::string> after;
    int takenBy;
};

class NameEdits : public ::testing::TestWithParam<NameCase> {};

// Names on one side of three people stay distinct, one line each, and never a bare number.
TEST_P(NameEdits, KeepNamesDistinctAndReadable)
{
    const NameCase& row = GetParam();
    std::vector<std::string> names = row.names;
    const NameEdit edit = editName(names, 3, row.person, row.text);
    EXPECT_EQ(edit.outcome, row.outcome);
    EXPECT_EQ(names, row.after);
    EXPECT_EQ(edit.takenBy, row.takenBy);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, NameEdits,
    ::testing::Values(
        NameCase{"TheFirstNameMakesRoomForAll", {}, 2, " Bo ", NameEditOutcome::Set, {"", "Bo", ""}, 0},
        NameCase{"ANameIsReplaced", {"Al", "Bo", ""}, 2, "Bea", NameEditOutcome::Set, {"Al", "Bea", ""}, 0},
        NameCase{"BlankRemovesTheName", {"Al", "Bo", ""}, 1, "  ", NameEditOutcome::Set, {"", "Bo", ""}, 0},
        NameCase{"BlankOnANamelessSideChangesNothing", {}, 1, "", NameEditOutcome::Unchanged, {}, 0},
        NameCase{"TheSameNameChangesNothing", {"Al", "Bo", ""}, 1, "Al", NameEditOutcome::Unchanged, {"Al", "Bo", ""}, 0},
        NameCase{"ANameTakenIsRefused", {"Al", "Bo", ""}, 3, "Bo", NameEditOutcome::Taken, {"Al", "Bo", ""}, 2},
        NameCase{"ANumberIsRefused", {"Al", "Bo", ""}, 3, "2", NameEditOutcome::Number, {"Al", "Bo", ""}, 0},
        NameCase{"ALineBreakIsRefused", {}, 1, "Al\nBo", NameEditOutcome::Control, {}, 0},
        NameCase{"ATabInsideIsRefused", {}, 1, "Al\tBo", NameEditOutcome::Control, {}, 0},
        NameCase{"ANameWithDigitsIsAName", {}, 3, "R2D2", NameEditOutcome::Set, {"", "", "R2D2"}, 0}),
    [](const ::testing::TestParamInfo<NameCase>& row) { return std::string(row.param.name); });

struct KeptNamesCase {
    const char* name;
    PeopleNames names;
    std::optional<SidePerson> lost;
};

class NamesInLines : public ::testing::TestWithParam<KeptNamesCase> {};

// The first name the ranks and lists formats would not read back as it is, men first.
TEST_P(NamesInLines, AreFoundBeforeAFileLosesThem)
{
    const KeptNamesCase& row = GetParam();
    EXPECT_EQ(firstNameLinesCannotKeep(row.names, 3), row.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NamesInLines,
    ::testing::Values(KeptNamesCase{"NoNames", {}, std::nullopt},
                      KeptNamesCase{"OrdinaryNames", {{"Al", "", "Cy"}, {"Di", "Ed", "Fay"}}, std::nullopt},
                      KeptNamesCase{"MarkupAndPercentSignsAreText", {{"<b>Al</b>", "%1", "&amp;"}, {}}, std::nullopt},
                      KeptNamesCase{"ALineBreak", {{"Al", "Bo\nCy", ""}, {}}, SidePerson{false, 2}},
                      KeptNamesCase{"ACarriageReturn", {{"Al\r", "", ""}, {}}, SidePerson{false, 1}},
                      KeptNamesCase{"BlanksAround", {{}, {"", " Ed", ""}}, SidePerson{true, 2}},
                      KeptNamesCase{"ABareNumber", {{"", "", "7"}, {}}, SidePerson{false, 3}},
                      KeptNamesCase{"TheirOwnNumber", {{}, {"1", "", ""}}, SidePerson{true, 1}},
                      KeptNamesCase{"AHeading", {{"names of the women:", "", ""}, {}}, SidePerson{false, 1}},
                      KeptNamesCase{"TheMenFirst", {{"", "", "Cy\n"}, {"\tDi", "", ""}}, SidePerson{false, 3}}),
    [](const ::testing::TestParamInfo<KeptNamesCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
