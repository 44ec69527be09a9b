/*
 * Tests the helpers that edit an instance's preferences and names as text. editRank changes one
 * rank in a row and swaps to keep the row a permutation. ranksFromList turns a comma list of names
 * or numbers into a row of ranks, and listFromRanks writes a row back as such a list. isRankRow
 * checks a row is a permutation of 1 to n, and editName edits one side's names.
 * firstNameLinesCannotKeep finds the first name that a line-based file would not read back
 * unchanged. Each table row is one case, and its name field becomes the test name.
 */
#include "window_model/instance_edit.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

// Columns and ranks are 1-based. swappedColumn and swappedRank are 0 whenever nothing was swapped.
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
    // editRank changes the vector in place, so the test works on a copy of the row in the table.
    const RankEdit edit = editRank(cells, row.column, row.text);
    EXPECT_EQ(edit.outcome, row.outcome);
    EXPECT_EQ(cells, row.after);
    // This is checked on every outcome, refusals included.
    EXPECT_TRUE(isRankRow(cells));
    EXPECT_EQ(edit.swappedColumn, row.swappedColumn);
    EXPECT_EQ(edit.swappedRank, row.swappedRank);
}

// In the first case, typing 5 in column 1 of {2, 3, 1, 5, 4} finds rank 5 in column 4. Column 1
// takes 5 and column 4 takes the old 2, so swappedColumn is 4 and swappedRank is 2. A minus sign
// counts as not a whole number, while twenty digits count as out of range.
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

// ranks[p − 1] is the rank the list gives person p. entry is the text refused as Unknown. For
// Twice, person is the one named twice. For Missing, person is the first left out and missing is
// how many were left out.
struct ListCase {
    const char* name;
    std::vector<std::string> others; // the other side's names
    const char* text;
    ListEditOutcome outcome;
    std::vector<Rank> ranks; // Read: the row; a refusal gives none
    const char* entry;
    int person;
    int missing;
};

// GoogleTest prints a parameter with this PrintTo when a case fails; it shows just the case name.
void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

class ListEdits : public ::testing::TestWithParam<ListCase> {};

// A list by name becomes the row of ranks it means, or is refused with what was wrong.
TEST_P(ListEdits, ReadAsARowOfRanksOrRefused)
{
    const ListCase& row = GetParam();
    // Every case uses a side of 3 people.
    const ListEdit edit = ranksFromList(row.text, row.others, 3);
    EXPECT_EQ(edit.outcome, row.outcome);
    EXPECT_EQ(edit.ranks, row.ranks);
    EXPECT_EQ(edit.entry, row.entry);
    EXPECT_EQ(edit.person, row.person);
    EXPECT_EQ(edit.missing, row.missing);
}

// Ann is person 1, Bea 2 and Cleo 3.
const std::vector<std::string> Women{"Ann", "Bea", "Cleo"};

// In NumbersForAnyone, "3, 1, Bea" gives woman 3 rank 1, woman 1 rank 2 and Bea rank 3, so the row
// is {2, 3, 1}. In ExactNameWinsOverCase, "Al" matches person 2 exactly even though "al" differs
// only in case. Empty entries and blanks are skipped.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListEdits,
    ::testing::Values(
        // Cleo first, Ann second, Bea third: Ann gets rank 2, Bea 3, Cleo 1.
        ListCase{"NamesInOrder", Women, "Cleo, Ann, Bea", ListEditOutcome::Read, {2, 3, 1}, "", 0, 0},
        ListCase{"BlanksAndEmptyEntries", Women, "  Bea ,Ann,, Cleo , ", ListEditOutcome::Read, {2, 1, 3}, "", 0, 0},
        ListCase{"NumbersForAnyone", Women, "3, 1, Bea", ListEditOutcome::Read, {2, 3, 1}, "", 0, 0},
        ListCase{"CaseDoesNotMatterWhenOnlyOneMatches", Women, "cleo, ANN, bea", ListEditOutcome::Read, {2, 3, 1}, "", 0, 0},
        ListCase{"ExactNameWinsOverCase", {"al", "Al", "Bo"}, "Al, al, Bo", ListEditOutcome::Read, {2, 1, 3}, "", 0, 0},
        ListCase{"CaseThatMatchesTwoIsUnknown", {"al", "Al", "Bo"}, "AL, al, Bo", ListEditOutcome::Unknown, {}, "AL", 0, 0},
        ListCase{"NoNamesByNumber", {}, "2, 3, 1", ListEditOutcome::Read, {3, 1, 2}, "", 0, 0},
        ListCase{"UnknownName", Women, "Cleo, Dora, Ann", ListEditOutcome::Unknown, {}, "Dora", 0, 0},
        ListCase{"NumberPastN", Women, "Cleo, 4, Ann", ListEditOutcome::Unknown, {}, "4", 0, 0},
        ListCase{"NumberZero", Women, "0, Ann, Bea", ListEditOutcome::Unknown, {}, "0", 0, 0},
        ListCase{"NameTwice", Women, "Ann, Bea, Ann", ListEditOutcome::Twice, {}, "", 1, 0},
        ListCase{"NameAndItsNumber", Women, "Bea, 2, Ann", ListEditOutcome::Twice, {}, "", 2, 0},
        ListCase{"TwiceIsFoundBeforeAnUnknownLater", Women, "Ann, Ann, Dora", ListEditOutcome::Twice, {}, "", 1, 0},
        ListCase{"OneMissing", Women, "Cleo, Ann", ListEditOutcome::Missing, {}, "", 2, 1},
        ListCase{"TwoMissing", Women, "Bea", ListEditOutcome::Missing, {}, "", 1, 2},
        ListCase{"EmptyListMissesEveryone", Women, "  ", ListEditOutcome::Missing, {}, "", 1, 3}),
    [](const ::testing::TestParamInfo<ListCase>& row) { return std::string(row.param.name); });

// What listFromRanks writes reads back to the same row, named or not.
TEST(ListFromRanks, WritesNamesOrNumbersThatReadBack)
{
    const std::vector<Rank> row{2, 3, 1};
    // The list follows rank order: Cleo holds rank 1, so she comes first.
    EXPECT_EQ(listFromRanks(row, Women), "Cleo, Ann, Bea");
    EXPECT_EQ(listFromRanks(row, {}), "3, 1, 2");
    // A person with an empty name is written as their number.
    EXPECT_EQ(listFromRanks(row, {"Ann", "", "Cleo"}), "Cleo, Ann, 2");
    // The round trip must give the same row back whether the names are full, absent or partly
    // blank.
    for (const std::vector<std::string>& others :
         {Women, std::vector<std::string>{}, std::vector<std::string>{"Ann", "", "Cleo"}})
        EXPECT_EQ(ranksFromList(listFromRanks(row, others), others, 3).ranks, row);
}

TEST(RankRowTest, TellsAPermutationFromAnythingElse)
{
    EXPECT_TRUE(isRankRow(std::vector<Rank>{3, 1, 2}));
    // An empty row counts as a permutation.
    EXPECT_TRUE(isRankRow(std::vector<Rank>{}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{1, 1, 2}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{0, 1, 2}));
    EXPECT_FALSE(isRankRow(std::vector<Rank>{1, 2, 4}));
}

// takenBy is the person who already holds the name, or 0.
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
    // With n = 3, setting the first name grows an empty list to three entries, and the unnamed
    // people stay blank.
    const NameEdit edit = editName(names, 3, row.person, row.text);
    EXPECT_EQ(edit.outcome, row.outcome);
    EXPECT_EQ(names, row.after);
    EXPECT_EQ(edit.takenBy, row.takenBy);
}

// Text is trimmed before it is checked. A blank name on a nameless side keeps the list empty
// rather than growing it. Digits alone are refused as a number, but a name with digits, such as
// R2D2, is accepted.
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

// In lost, false points into the first list (the men) and true into the second (the women); the
// int is the 1-based person.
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

// Markup and percent signs pass unchanged. A line break, a carriage return, surrounding blanks, a
// bare number or a line that reads like a heading all count as lost. The men are searched first,
// so TheMenFirst reports man 3 ahead of woman 1.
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
