#include "datafile/instance_format.h"
#include "datafile/instance_names.h"
#include "support/analysis_instances.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

namespace stablematch {
namespace {

const Instance ThreeByThree{3, {2, 3, 1, 1, 2, 3, 3, 2, 1}, {1, 3, 2, 2, 3, 1, 1, 2, 3}};

struct NamedFileCase {
    const char* name;
    const char* file;
    PeopleNames names;
    int n = 6;
};

// n names on each side of `bytes` bytes each, more in all than the values of an instance of
// the window's largest size take.
PeopleNames longNames(int n, std::size_t bytes)
{
    PeopleNames names;
    for (int person = 1; person <= n; ++person) {
        names.men.push_back("man " + std::to_string(person) + " " + std::string(bytes, 'a'));
        names.women.push_back("woman " + std::to_string(person) + " " + std::string(bytes, 'b'));
    }
    return names;
}

class NamedFiles : public ::testing::TestWithParam<NamedFileCase> {};

// Names saved in each format read back as they were, and the plain reader of the format (the
// one a run and older copies of the program use) reads the same instance from the file.
TEST_P(NamedFiles, ReadBackTheSameAndStillLoadAsBefore)
{
    const testing::TempFolder folder;
    const NamedInstance named{testing::randomInstance(GetParam().n, 7), GetParam().names};
    const std::string file = (folder.path() / GetParam().file).string();
    ASSERT_TRUE(writeNamedInstanceFile(file, named, formatOfFileName(file)).has_value());
    EXPECT_EQ(loadNamedInstanceFile(file, MaxPeople).value(), named);
    EXPECT_EQ(loadInstanceFile(file, std::nullopt, MaxPeople).value(), named.instance);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NamedFiles,
    ::testing::Values(NamedFileCase{"RanksBothSides",
                                    "named.txt",
                                    {{"Al", "Bo", "Cy", "Dan", "Ed", "Fay"}, {"Gia", "Hal", "Ida", "Jo", "Kay", "Lu"}}},
                      NamedFileCase{"RanksSomeMenOnly", "some.txt", {{"", "Bo", "", "", "Ed", ""}, {}}},
                      NamedFileCase{"RanksWomenOnly", "women.txt", {{}, {"", "", "", "", "", "Lu Ann"}}},
                      NamedFileCase{"RanksNoNames", "plain.txt", {}},
                      NamedFileCase{"ListsBothSides",
                                    "named.lists",
                                    {{"Al", "Bo", "Cy", "Dan", "Ed", "Fay"}, {"Gia", "Hal", "Ida", "Jo", "Kay", "Lu"}}},
                      NamedFileCase{"JsonSomeWomen", "named.json", {{}, {"", "Hal", "", "", "Kay", ""}}},
                      NamedFileCase{"JsonNoNames", "plain.json", {}},
                      // Names do not count against the bound on the values (the window's run
                      // reads up to n = 119): long ones are read, and the run reads the file.
                      NamedFileCase{"RanksLongNamesAtTheLargestN", "long.txt", longNames(MaxPeople, 20000), MaxPeople},
                      NamedFileCase{"ListsLongNamesAtTheLargestN", "long.lists", longNames(MaxPeople, 20000), MaxPeople},
                      NamedFileCase{"JsonLongNamesAtTheLargestN", "long.json", longNames(MaxPeople, 20000), MaxPeople}),
    [](const ::testing::TestParamInfo<NamedFileCase>& row) { return std::string(row.param.name); });

// The names follow the ranks as lines a reader of the data file never gets to; a person
// without a name is written as their number.
TEST(InstanceNamesTest, TheRanksFileCarriesTheNamesAfterTheLastValue)
{
    EXPECT_EQ(namedInstanceText({ThreeByThree, {{"Al", "", "Cy"}, {}}}, InstanceFormat::Ranks),
              "3\r\n2 3 1\r\n1 2 3\r\n3 2 1\r\n1 3 2\r\n2 3 1\r\n1 2 3\r\n"
              "names of the men:\r\nAl\r\n2\r\nCy\r\n");
    EXPECT_EQ(namedInstanceText({ThreeByThree, {}}, InstanceFormat::Ranks), instanceText(ThreeByThree, InstanceFormat::Ranks));
}

// A names block written by hand that cannot be used is refused with the file, the line and
// what to write instead; so is one that goes on past the bound the text after the values is
// read to (it was cut there), rather than taken as names cut short.
TEST(InstanceNamesTest, BadNamesBlocksAreRefusedWithTheLine)
{
    const std::string ranks = "3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3\n";
    const auto whole = [](std::string text) { return TextAfterValues{std::move(text), 1, false}; };
    const std::vector<std::tuple<const char*, TextAfterValues, std::string>> cases{
        {"cut_short", whole(ranks + "names of the men:\nAl\nBo\n"),
         "f, line 8: \"names of the men:\" needs 3 lines after it, one name each (the man's number for no name), and has 2."},
        {"cut_by_the_other_side", whole(ranks + "names of the men:\nAl\nnames of the women:\nDi\nEd\nFlo\n"),
         "f, line 8: \"names of the men:\" needs 3 lines after it, one name each (the man's number for no name), and has 1."},
        {"twice", whole(ranks + "names of the women:\nDi\nEd\nDi\n"),
         "f, line 11: the name \"Di\" is given twice (lines 9 and 11); each woman needs a name of their own."},
        {"another_number", whole(ranks + "names of the men:\nAl\n3\nCy\n"),
         "f, line 10: 3 is a number, not a name; write 2 (the man's own number) for no name."},
        {"twice_after_the_values", TextAfterValues{"names of the women:\r\nDi\r\nDi\r\n", 8, false},
         "f, line 10: the name \"Di\" is given twice (lines 9 and 10); each woman needs a name of their own."},
        {"past_the_bound", TextAfterValues{"names of the men:\nAl\nBo\nC", 8, true},
         "f, line 8: \"names of the men:\" is not followed by its 3 names within the 25 bytes read after the values; "
         "a name may take up to 65536 bytes."},
        {"other_side_past_the_bound", TextAfterValues{"names of the men:\nAl\nBo\nCy\nnames of the wo", 8, true},
         "f: the names after the values go on past the 42 bytes read for them; a name may take up to 65536 bytes."},
    };
    for (const auto& [name, text, message] : cases) {
        const Expected<PeopleNames> read = readNamesBlock(text, "f", 3);
        ASSERT_FALSE(read.has_value()) << name;
        EXPECT_EQ(read.error().message, message) << name;
    }
    // Blanks around a name and carriage returns go; a file without a block has no names, nor
    // has text cut at its bound without one.
    EXPECT_EQ(readNamesBlock(ranks + "names of the women:\r\n  Di \r\n2\r\nFlo\r\n", "f", 3).value(),
              (PeopleNames{{}, {"Di", "", "Flo"}}));
    EXPECT_EQ(readNamesBlock(ranks + "names of the men:\rAl\r2\rCy\r", "f", 3).value(), (PeopleNames{{"Al", "", "Cy"}, {}}));
    EXPECT_EQ(readNamesBlock(TextAfterValues{"names of the men:\nAl\nBo\nCy\nnames of the women:\nDi\nEd\nFlo\n1 2", 8, true},
                             "f", 3)
                  .value(),
              (PeopleNames{{"Al", "Bo", "Cy"}, {"Di", "Ed", "Flo"}}));
    EXPECT_TRUE(readNamesBlock(ranks, "f", 3).value().empty());
    EXPECT_TRUE(readNamesBlock(TextAfterValues{"4 5 6 7", 8, true}, "f", 3).value().empty());
}

// The names of a ranks or lists file are read within a bound after the values: a names line
// of any length costs no more memory than that, and is explained, while the instance is read
// as ever (a run goes on without the names).
TEST(InstanceNamesTest, ANamesBlockBeyondItsBoundIsRefusedAndTheInstanceStillRead)
{
    const testing::TempFolder folder;
    for (const char* file : {"long.txt", "long.lists"}) {
        const std::string path = (folder.path() / file).string();
        ASSERT_TRUE(writeNamedInstanceFile(path, {ThreeByThree, {}}, formatOfFileName(path)).has_value());
        std::ofstream(path, std::ios::app) << "names of the men:\n" << std::string(largestNamesBytes(3), 'a') << "\n";
        const Expected<NamedInstance> named = loadNamedInstanceFile(path, MaxPeople);
        ASSERT_FALSE(named.has_value()) << file;
        EXPECT_EQ(named.error().message,
                  readNamesBlock(TextAfterValues{"names of the men:\n" + std::string(largestNamesBytes(3) - 18, 'a'), 8, true},
                                 path, 3)
                      .error()
                      .message);
        EXPECT_EQ(loadInstanceFile(path, std::nullopt, MaxPeople).value(), ThreeByThree) << file;
        // Read in one pass, the values come with the reason their names were not used.
        const Expected<InstanceFileWithNames> both = loadInstanceFileWithNames(path, MaxPeople);
        ASSERT_TRUE(both.has_value()) << file;
        EXPECT_EQ(both->instance, ThreeByThree) << file;
        ASSERT_FALSE(both->names.has_value()) << file;
        EXPECT_EQ(both->names.error().message, named.error().message) << file;
    }
}

} // namespace
} // namespace stablematch
