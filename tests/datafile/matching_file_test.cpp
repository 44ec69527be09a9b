#include "datafile/matching_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct MatchingTextCase {
    const char* name;
    const char* text;
    Matching matching;   // when read
    const char* message; // when refused
};

void PrintTo(const MatchingTextCase& row, std::ostream* out) { *out << row.name; }

class MatchingText : public ::testing::TestWithParam<MatchingTextCase> {};

// A matching file as the dynamics' --start reads it, for an instance of 3 people a side.
TEST_P(MatchingText, ReadsTheWomanOfEachManOrSaysWhatToWrite)
{
    const Expected<Matching> read = readMatchingText(GetParam().text, "start.txt", 3);
    if (GetParam().message == nullptr) {
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(*read, GetParam().matching);
    } else {
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchingText,
    ::testing::Values(
        MatchingTextCase{"OneLine", "1 2 3\n", {1, 2, 3}, nullptr},
        MatchingTextCase{"LineEachWithoutLastLineFeed", "2\r\n1\r\n3", {2, 1, 3}, nullptr},
        MatchingTextCase{"PastedJsonArray", "[3, 0, 1]", {3, 0, 1}, nullptr},
        MatchingTextCase{"Comments", "# Knuth's start\n1 2 # m2 and w2\n3 # last\n", {1, 2, 3}, nullptr},
        MatchingTextCase{"AllSingle", "0 0 0", {0, 0, 0}, nullptr},
        MatchingTextCase{
            "TooFew", "1 2", {}, "start.txt: 2 partners, but the instance has 3 men: give the woman of each man, 0 for single."},
        MatchingTextCase{"Empty",
                         "# nothing\n",
                         {},
                         "start.txt: 0 partners, but the instance has 3 men: give the woman of each man, 0 for single."},
        MatchingTextCase{"TooMany",
                         "1 2 3 0",
                         {},
                         "start.txt: more than 3 partners, but the instance has 3 men: give the woman of each man, 0 for "
                         "single, and nothing else."},
        MatchingTextCase{"WomanBeyondN",
                         "1 4 2",
                         {},
                         "start.txt, man 2: expected a whole number from 0 to 3 (a woman, 0 for single), found '4'."},
        MatchingTextCase{"NotANumber",
                         "1 w2 3",
                         {},
                         "start.txt, man 2: expected a whole number from 0 to 3 (a woman, 0 for single), found 'w2'."},
        MatchingTextCase{"Negative",
                         "-1 2 3",
                         {},
                         "start.txt, man 1: expected a whole number from 0 to 3 (a woman, 0 for single), found '-1'."},
        MatchingTextCase{"WomanTwice",
                         "2 2 3",
                         {},
                         "start.txt: woman 2 is the partner of man 1 and of man 2; each woman has one partner at most."}),
    [](const ::testing::TestParamInfo<MatchingTextCase>& row) { return row.param.name; });

TEST(MatchingFile, ReadsAFileAndRefusesAMissingOne)
{
    const testing::TempFolder folder;
    const std::string name = folder.write("start.txt", "1 2 3\n");
    EXPECT_EQ(loadMatchingFile(name, 3).value(), (Matching{1, 2, 3}));
    EXPECT_EQ(loadMatchingFile(name, 2).error().message,
              name
                  + ": more than 2 partners, but the instance has 2 men: give the woman of each man, 0 for single, and nothing "
                    "else.");
    const Expected<Matching> missing = loadMatchingFile((folder.path() / "none.txt").string(), 3);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("none.txt"), std::string::npos) << missing.error().message;
    // A file far larger than any matching (an instance given by mistake, say) is refused as a
    // matching file, before it is read.
    const std::string large = folder.write("large.txt", std::string(1100000, '1'));
    EXPECT_EQ(loadMatchingFile(large, 3).error().message,
              "'" + large
                  + "' holds 1100000 bytes, more than the 1048768 bytes a matching file for 3 men takes with room for "
                    "comments: such a file holds the woman of each man, 0 for single.");
    EXPECT_NE(loadMatchingFile(large, 1).error().message.find("for 1 man takes"), std::string::npos);
}

} // namespace
} // namespace stablematch
