/*
 * Checks the text helpers that show a person by number, with a name when that side has one.
 * personInSentence puts the name in parentheses and shortens long ones, while personHeading puts
 * the whole name after the number. nameOf, anyNamed and namedPeople look up and list names. Names
 * are indexed from 1, and an empty or missing name leaves just the number.
 */
#include "window_model/people_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stablematch {
namespace {

// One row: the gtest name, the side's names, the person's number, and the expected sentence and
// heading text.
struct PersonCase {
    std::string name;
    std::vector<std::string> side;
    int person;
    std::string inSentence;
    std::string heading;
};

// Lets gtest show a failing row by its name.
void PrintTo(const PersonCase& row, std::ostream* out) { *out << row.name; }

class PersonText : public ::testing::TestWithParam<PersonCase> {};

TEST_P(PersonText, GivesTheNumberAndTheNameWhenThereIsOne)
{
    const PersonCase& row = GetParam();
    EXPECT_EQ(personInSentence(row.side, row.person), row.inSentence);
    EXPECT_EQ(personHeading(row.side, row.person), row.heading);
}

// Person 2 is the second name, so "Named" gives Bob; a person past the list, or with an empty
// name, stays a bare number. Plain ASCII names go in bare, while other names are wrapped between
// isolate marks, with extra marks added to balance stray ones inside. "Friedrich-Wilhelm von
// Hohenberg" has 31 characters, so a sentence keeps the 19 of "Friedrich-Wilhelm v" plus "…". The
// ellipsis is non-ASCII, so that name gets isolated too. The 20-character name stays whole.
// Twenty-one of one accented character keep 19, counted as characters.
INSTANTIATE_TEST_SUITE_P(
    People, PersonText,
    ::testing::Values(
        PersonCase{"SideWithoutNames", {}, 3, "3", "3"}, PersonCase{"Named", {"Adam", "Bob", "Carl"}, 2, "2 (Bob)", "2 Bob"},
        PersonCase{"UnnamedAmongNamed", {"Adam", "", "Carl"}, 2, "2", "2"}, PersonCase{"PastTheNames", {"Adam"}, 4, "4", "4"},
        PersonCase{"NameWithBlanksInside", {"Anna Maria"}, 1, "1 (Anna Maria)", "1 Anna Maria"},
        // Beyond ASCII, the name is isolated so that it cannot reorder the words around it.
        PersonCase{"RightToLeftName",
                   {"\u05d3\u05e0\u05d4"},
                   1,
                   "1 (\u2068\u05d3\u05e0\u05d4\u2069)",
                   "1 \u2068\u05d3\u05e0\u05d4\u2069"},
        PersonCase{"IsolateClosedNeverOpened",
                   {"\u2069\u202eevil"},
                   1,
                   "1 (\u2068\u2066\u2069\u202eevil\u2069)",
                   "1 \u2068\u2066\u2069\u202eevil\u2069"},
        PersonCase{"IsolateLeftOpen", {"\u2067evil"}, 1, "1 (\u2068\u2067evil\u2069\u2069)", "1 \u2068\u2067evil\u2069\u2069"},
        // Over 20 characters a sentence keeps 19 and "…"; a heading keeps the whole name.
        PersonCase{"LongNameCutInASentence",
                   {"Friedrich-Wilhelm von Hohenberg"},
                   1,
                   "1 (\u2068Friedrich-Wilhelm v\u2026\u2069)",
                   "1 Friedrich-Wilhelm von Hohenberg"},
        PersonCase{"TwentyCharactersKept", {"Maximiliane-Josefine"}, 1, "1 (Maximiliane-Josefine)", "1 Maximiliane-Josefine"},
        PersonCase{
            "LongNameCutAtACharacterNotAByte",
            {"\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4"},
            1,
            "1 (\u2068\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u2026\u2069)",
            "1 \u2068\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u2069"},
        PersonCase{"AccentedName", {"Zo\u00eb"}, 1, "1 (\u2068Zo\u00eb\u2069)", "1 \u2068Zo\u00eb\u2069"}),
    [](const ::testing::TestParamInfo<PersonCase>& row) { return row.param.name; });

// Numbers start at 1, so 0 and 9 give an empty name, and namedPeople lists only the named, each
// with its own number.
TEST(PeopleNames, LooksUpAndListsTheNamedOnly)
{
    const std::vector<std::string> side{"Adam", "", "Carl"};
    EXPECT_EQ(nameOf(side, 1), "Adam");
    EXPECT_EQ(nameOf(side, 2), "");
    EXPECT_EQ(nameOf(side, 0), "");
    EXPECT_EQ(nameOf(side, 9), "");
    EXPECT_TRUE(anyNamed(side));
    EXPECT_FALSE(anyNamed({"", ""}));
    EXPECT_FALSE(anyNamed({}));
    EXPECT_EQ(namedPeople(side), (std::vector<std::string>{"1 Adam", "3 Carl"}));
    EXPECT_TRUE(namedPeople({}).empty());
}

} // namespace
} // namespace stablematch
