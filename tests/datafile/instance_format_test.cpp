/*
 * Tests reading and writing instances in the three formats: ranks, lists and JSON. Lists and JSON
 * are checked against a sample worked out by hand. JSON is read both from whole text and in blocks
 * through json::MemoryInput or a file, and the results must agree whatever the order of the keys
 * or the place where a block ends. Round trips through real files check that the extension picks
 * the format and that a contradicting format writes nothing. A long table pins every error message
 * word for word, and the piecewise writer must give the same text as the one-string writer.
 */
#include "datafile/instance_format.h"
#include "datafile/json_format.h"
#include "datafile/json_stream.h"
#include "datafile/lists_format.h"
#include "support/analysis_instances.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

namespace stablematch {
namespace {

// sample.txt as ranks; its lists worked out by hand: man 1 ranks woman 3 first (rank 1),
// woman 1 second and woman 2 third, so his list is 3 1 2; and so on.
const Instance Sample{3, {2, 3, 1, 1, 2, 3, 3, 2, 1}, {1, 3, 2, 2, 3, 1, 1, 2, 3}};
// First n, then the men's three lists, then the women's. Woman 1's ranks 1 3 2 put man 1 first,
// man 3 second and man 2 third, which gives the list 1 3 2.
constexpr const char* SampleLists = "3\n3 1 2\n1 2 3\n3 2 1\n1 3 2\n3 1 2\n1 2 3\n";

// The three formats in a fixed order, for the loops that try each one.
constexpr std::array<InstanceFormat, 3> Formats{InstanceFormat::Ranks, InstanceFormat::Lists, InstanceFormat::Json};

// A json instance of n people whose lists all read 1..n (by name for the women's, the men's
// names coming last), with the women's list of person (from 0) holding text at rank (from 0).
std::string largeJsonWithEntry(int n, int person, int rank, const std::string& text)
{
    // Builds one side as a JSON array of n rows, each listing 1 to n. With an empty prefix the
    // entries are bare numbers. With the prefix "\"Man " they become quoted names, and the closing
    // quote is added only when the prefix is non-empty. The entry at (badPerson, badRank) is
    // replaced by bad, written verbatim; -1 for both replaces nothing.
    const auto lists = [n](int badPerson, int badRank, const std::string& bad, const char* prefix) {
        std::string side = "[";
        for (int row = 0; row < n; ++row) {
            // Rows after the first start a new line. The rows are therefore spread over the text's
            // lines, and errors deep in the lists come far from the opening brace.
            side += row == 0 ? "[" : ",\n [";
            for (int column = 0; column < n; ++column) {
                side += column == 0 ? "" : ", ";
                side += row == badPerson && column == badRank ? bad : prefix + std::to_string(column + 1) + (*prefix ? "\"" : "");
            }
            side += "]";
        }
        return side + "]";
    };
    // The men's names are "Man 1" to "Man n", so the women's lists by name resolve only once this
    // key, which comes last, has been read.
    std::string names = "[";
    for (int man = 1; man <= n; ++man)
        names += (man == 1 ? "\"Man " : ", \"Man ") + std::to_string(man) + "\"";
    // For example, n = 2, person 0, rank 1, text "0" gives men [[1, 2],\n [1, 2]] and women [["Man
    // 1", 0],\n ["Man 1", "Man 2"]].
    return "{\"n\": " + std::to_string(n) + ",\n\"men\": " + lists(-1, -1, "", "")
           + ",\n\"women\": " + lists(person, rank, text, "\"Man ") + ",\n\"men_names\": " + names + "]}";
}

TEST(InstanceFormatTest, SampleAsListsIsTheHandWrittenText)
{
    EXPECT_EQ(listsText(Sample), SampleLists);
    // Reading the hand-written text must give Sample back, so the conversion is checked in both
    // directions.
    EXPECT_EQ(readListsText(SampleLists, "sample.lists", MaxPeople).value(), Sample);
}

// The same lists in JSON, people named: each list may name the other side by name.
TEST(InstanceFormatTest, JsonListsByNameAreTheSameInstance)
{
    // A list may mix numbers and names. Man 1's list "Flo", "Di", "Ed" stands for women 3 1 2,
    // matching his list in SampleLists, while man 2's list is given by number.
    const char* text = R"({"n": 3, "men_names": ["Al", "Bo", "Cy"], "women_names": ["Di", "Ed", "Flo"],
        "men": [["Flo", "Di", "Ed"], [1, 2, 3], ["Flo", "Ed", "Di"]],
        "women": [[1, 3, 2], ["Cy", "Al", "Bo"], [1, 2, 3]], "source": "by hand"})";
    const JsonInstance read = readJsonText(text, "sample.json", MaxPeople).value();
    EXPECT_EQ(read.instance, Sample);
    EXPECT_EQ(read.menNames, (std::vector<std::string>{"Al", "Bo", "Cy"}));
    EXPECT_EQ(read.source, "by hand");
    // Writing and reading again must give an equal JsonInstance, with its names and source
    // included.
    EXPECT_EQ(readJsonText(jsonText(read), "again.json", MaxPeople).value(), read);
}

// The keys may come in any order: lists that come before n, or that name people before their
// names are given, are read once those are known, and so wherever the blocks of a file end.
TEST(InstanceFormatTest, JsonKeysMayComeInAnyOrder)
{
    // These bytes are put before the opening brace of one text, to check that the reader accepts
    // them there.
    const std::string utf8Mark = "\xEF\xBB\xBF";
    const std::vector<std::pair<const char*, std::string>> texts{
        {"n_last", R"({"men": [[3, 1, 2], [1, 2, 3], [3, 2, 1]], "women": [[1, 3, 2], [3, 1, 2], [1, 2, 3]],
            "men_names": ["Al", "Bo", "Cy"], "n": 3})"},
        {"names_after_the_lists_naming_them", R"({"source": "by hand", "n": 3,
            "men": [["Flo", "Di", "Ed"], [1, 2, 3], ["Flo", "Ed", "Di"]], "women": [[1, 3, 2], ["Cy", "Al", "Bo"], [1, 2, 3]],
            "women_names": ["Di", "Ed", "Flo"], "men_names": ["Al", "Bo", "Cy"]})"},
        {"names_first", R"({"men_names": ["Al", "Bo", "Cy"], "women_names": ["Di", "Ed", "Flo"],
            "women": [[1, 3, 2], ["Cy", "Al", "Bo"], [1, 2, 3]], "n": 3, "men": [["Flo", "Di", "Ed"], [1, 2, 3], [3, 2, 1]]})"},
        {"n_last_after_a_utf8_mark", utf8Mark + R"({"men": [[3, 1, 2], [1, 2, 3], [3, 2, 1]], "men_names": ["Al", "Bo", "Cy"],
            "women": [[1, 3, 2], [3, 1, 2], [1, 2, 3]], "n": 3})"},
        {"one_side_before_n", R"({"women": [[1, 3, 2], [3, 1, 2], [1, 2, 3]], "n": 3,
            "men": [[3, 1, 2], [1, 2, 3], [3, 2, 1]], "men_names": ["Al", "Bo", "Cy"]})"},
    };
    // Every ordering must give the same instance and men's names.
    for (const auto& [name, text] : texts) {
        const Expected<JsonInstance> read = readJsonText(text, "f", MaxPeople);
        ASSERT_TRUE(read.has_value()) << name << ": " << read.error().message;
        EXPECT_EQ(read->instance, Sample) << name;
        EXPECT_EQ(read->menNames, (std::vector<std::string>{"Al", "Bo", "Cy"})) << name;
        // The same text is then read in blocks, and must give exactly what the whole-text reader
        // gave.
        json::MemoryInput input(text, 1);
        const Expected<JsonInstance> inBlocks = json::readInstance(input, "f", MaxPeople);
        ASSERT_TRUE(inBlocks.has_value()) << name << ": " << inBlocks.error().message;
        EXPECT_EQ(*inBlocks, *read) << name;
    }
}

// A file is read in blocks, and read again from its start when its keys ask for it: it reads
// as its text does, wherever a block ends.
TEST(InstanceFormatTest, JsonFileReadsAsItsText)
{
    const testing::TempFolder folder;
    // 100000 newlines push the second key, the unknown key or the zero byte far down the file from
    // its start.
    const std::string lines(100000, '\n');
    const std::vector<std::pair<const char*, std::string>> texts{
        {"lists_by_name_before_the_names", largeJsonWithEntry(110, 0, 0, "\"Man 1\"")},
        {"bad_value_in_a_later_block", largeJsonWithEntry(110, 108, 3, "true")},
        {"key_twice_blocks_apart", "{\"n\": 1," + lines + "\"n\": 1}"},
        {"unknown_key_blocks_down", "{\"n\": 1," + lines + "\"m\": 1}"},
        {"zero_byte_blocks_down", "{\"n\": 1," + lines + std::string(1, '\0') + "}"},
        {"cut_short", largeJsonWithEntry(110, 0, 0, "1").substr(0, 150000)},
    };
    for (const auto& [name, text] : texts) {
        const std::string path = folder.write(std::string(name) + ".json", text);
        const Expected<Instance> fromFile = loadInstanceFile(path, std::nullopt, MaxPeople);
        const Expected<Instance> fromText = readInstanceText(text, path, InstanceFormat::Json, MaxPeople);
        // File and text readers must agree on success or failure. On success the instances must be
        // equal; on failure the messages must be.
        ASSERT_EQ(fromFile.has_value(), fromText.has_value()) << name;
        if (fromFile)
            EXPECT_EQ(*fromFile, *fromText) << name;
        else
            EXPECT_EQ(fromFile.error().message, fromText.error().message) << name;
    }
    // This file is valid, so the comparisons above also cover a read that succeeds.
    EXPECT_TRUE(loadInstanceFile(folder.path() / "lists_by_name_before_the_names.json", std::nullopt, MaxPeople).has_value());

    // A file written again in place once it is open is refused, rather than read with its
    // passes taking parts of either text.
    const std::string changing = folder.write("changing.json", R"({"n": 1, "men": [[1]], "women": [[1]]})");
    // The file is opened before it is rewritten, and the open handle is moved into the FileInput.
    Expected<OpenDataFile> open = OpenDataFile::open(changing, "Check the name.");
    ASSERT_TRUE(open.has_value());
    json::FileInput input(std::move(*open), changing, largestInstanceFileBytes(MaxPeople), "an instance takes");
    // Rewriting the file after it was opened is what the reader must notice.
    folder.write("changing.json", R"({"n": 1, "men": [[1]], "women": [[1]], "source": "written again"})");
    const Expected<JsonInstance> read = json::readInstance(input, changing, MaxPeople);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().message,
              "Cannot read the data file '" + changing + "': it changed while it was read. Read it again once it is saved.");
}

// Every format reads back what it wrote, through real files whose extension picks the
// format, on instances of several sizes.
TEST(InstanceFormatTest, WrittenFilesReadBackAsTheSameInstance)
{
    const testing::TempFolder folder;
    // Sizes 150 and 500 exceed the 119 that MaxPeople allows (see the messages below), so these
    // files are read under MaxHeadlessPeople.
    const std::vector<std::pair<std::string, Instance>> instances{
        {"one", testing::randomInstance(1, 1)},
        {"two", testing::randomInstance(2, 2)},
        {"seven", testing::randomInstance(7, 3)},
        {"large", testing::randomInstance(150, 4)},
        {"cycling_8", testing::fixtureInstance("cycling_8.txt")},
        {"several_pieces", testing::randomInstance(500, 5)}, // 2 MB of text: written a megabyte at a time
    };
    for (const auto& [name, instance] : instances) {
        for (const InstanceFormat format : Formats) {
            // Ranks go to ".txt"; the other formats use their name as the extension, such as
            // ".lists" or ".json".
            const std::string extension = format == InstanceFormat::Ranks ? ".txt" : "." + formatName(format);
            const auto path = folder.path() / (name + extension);
            ASSERT_TRUE(writeInstanceFileAs(path, instance, format, "test").has_value());
            // No format is passed, so the extension alone must choose the reader.
            const Expected<Instance> read = loadInstanceFile(path.string(), std::nullopt, MaxHeadlessPeople);
            ASSERT_TRUE(read.has_value()) << read.error().message;
            EXPECT_EQ(*read, instance) << name << " as " << formatName(format);
            // Without a format the name's is written, and a format the name contradicts
            // writes nothing: every reader would read another instance from it.
            const auto unnamed = folder.path() / ("unnamed_" + name + extension);
            // Written with no format given, then read with the format stated, the file must still
            // give the same instance.
            ASSERT_TRUE(writeInstanceFileAs(unnamed, instance, std::nullopt, "test").has_value());
            EXPECT_EQ(loadInstanceFile(unnamed.string(), format, MaxHeadlessPeople).value(), instance);
            for (const InstanceFormat other : Formats) {
                const auto contradicted = folder.path() / ("as_" + formatName(other) + "_" + name + extension);
                // Only the format the extension implies may be written. Every other format is
                // refused, and no file is left behind.
                EXPECT_EQ(writeInstanceFileAs(contradicted, instance, other).has_value(), other == format);
                EXPECT_EQ(std::filesystem::exists(contradicted), other == format) << formatName(other);
            }
        }
    }
}

TEST(InstanceFormatTest, FormatNamesAndExtensions)
{
    // Every format's name must read back as that same format.
    for (const InstanceFormat format : Formats)
        EXPECT_EQ(readInstanceFormat(formatName(format)).value(), format);
    EXPECT_EQ(readInstanceFormat("xml").error().message, "--format must be ranks, lists or json, not 'xml'.");
    // The extension decides the format regardless of case or directory. A name with no extension
    // counts as ranks.
    EXPECT_EQ(formatOfFileName("a/b.JSON"), InstanceFormat::Json);
    EXPECT_EQ(formatOfFileName("b.lists"), InstanceFormat::Lists);
    EXPECT_EQ(formatOfFileName("sample.txt"), InstanceFormat::Ranks);
    EXPECT_EQ(formatOfFileName("data"), InstanceFormat::Ranks);
}

// A file is written and read in the format its name gives, whatever the front end: a format
// given must be that one, since a rank matrix read as lists (or the other way round) is
// another valid instance.
TEST(InstanceFormatTest, AFormatGivenMustBeTheFileNames)
{
    // Each case gives a file name, an optional format and the expected result. That result is
    // either a format's name or the start of the error message.
    const std::vector<std::tuple<const char*, const char*, std::optional<InstanceFormat>, std::string>> cases{
        {"lists_by_name", "x.lists", std::nullopt, "lists"},
        {"json_by_name", "a/x.Json", std::nullopt, "json"},
        {"ranks_by_name", "sample.txt", std::nullopt, "ranks"},
        {"no_extension", "data", std::nullopt, "ranks"},
        {"given_and_matching", "x.lists", InstanceFormat::Lists, "lists"},
        {"ranks_given_for_lists", "x.lists", InstanceFormat::Ranks,
         "--format ranks does not match the name 'x.lists': every reader takes it as lists (.json json, .lists lists, "
         "anything else ranks). Name the file for its format, or leave out --format."},
        {"lists_given_for_text", "runs.txt", InstanceFormat::Lists,
         "--format lists does not match the name 'runs.txt': every reader takes it as ranks (.json json, .lists lists, "
         "anything else ranks). Name the file for its format, or leave out --format."},
        {"json_given_for_lists", "x.lists", InstanceFormat::Json, "--format json does not match the name 'x.lists'"},
    };
    for (const auto& [name, file, given, expected] : cases) {
        const Expected<InstanceFormat> format = formatForFile(file, given);
        const std::string found = format ? formatName(*format) : format.error().message;
        // starts_with lets a case give only the start of a long message.
        EXPECT_TRUE(found.starts_with(expected)) << name << ": " << found;
        // readInstanceFormat succeeds only for "ranks", "lists" and "json". So this checks that a
        // case succeeds exactly when its expected text is a format name, not an error message.
        EXPECT_EQ(format.has_value(), readInstanceFormat(expected).has_value()) << name;
    }
}

// Bad input in the new formats: each message names the file, where, what was found and what
// is needed.
TEST(InstanceFormatTest, BadInputIsRefusedWithWhereAndWhat)
{
    const std::vector<std::tuple<const char*, InstanceFormat, std::string, const char*>> cases{
        {"lists_empty", InstanceFormat::Lists, "", "f holds no values: it must start with the number of people on each side, n."},
        {"lists_bad_n", InstanceFormat::Lists, "0\n",
         "f, value 1 (line 1): the number of people on each side, n, must be from 1 to 119, found '0'."},
        {"lists_out_of_range", InstanceFormat::Lists, "2\n1 3\n",
         "f, value 3 (line 2): expected a woman from 1 to 2 in man 1's list, found '3'."},
        {"lists_not_a_number", InstanceFormat::Lists, "2\n1 2\n2 1\r\n1 x\n",
         "f, value 7 (line 4): expected a man from 1 to 2 in woman 1's list, found 'x'."},
        {"lists_twice", InstanceFormat::Lists, "2\n1 2\n2 2\n",
         "f, value 5 (line 3): man 2's list names woman 2 twice; each list must name each woman from 1 to 2 exactly once."},
        {"lists_short", InstanceFormat::Lists, "2\n1 2\n2 1\n1 2\n",
         "f ends after 7 values in woman 2's list, but n = 2 needs 9: n, then n lists for each side, each naming all 2 of the other side."},
        {"json_syntax", InstanceFormat::Json, "{\"n\": 2,\n \"men\" [}",
         "f is not valid JSON: parse error at line 2, column 8: syntax error while parsing object separator - unexpected '['; expected ':'."},
        {"json_number_overflow", InstanceFormat::Json, R"({"n": 3e999})",
         "f is not valid JSON: number overflow parsing '3e999'."},
        {"json_not_object", InstanceFormat::Json, "[1]",
         "f: expected a JSON object with the keys \"n\", \"men\" and \"women\", found array."},
        {"json_unknown_key", InstanceFormat::Json, "{\"n\": 1,\n\"man\": [[1]]}",
         "f, line 2: unknown key \"man\"; an instance has \"n\", \"men\", \"women\" and optionally \"men_names\", \"women_names\" and \"source\"."},
        {"json_key_twice", InstanceFormat::Json,
         "{\"n\": 2, \"men\": [[1, 2], [2, 1]],\n \"women\": [[1, 2], [2, 1]],\n \"men\": [[2, 1], [1, 2]]}",
         "f, line 3: the key \"men\" is given a second time (first on line 1); an object holds each key once, so remove one of them."},
        {"json_key_twice_before_a_syntax_error", InstanceFormat::Json, "{\"n\": 1, \"n\": 1 [",
         "f, line 1: the key \"n\" is given a second time (first on line 1); an object holds each key once, so remove one of them."},
        {"json_key_twice_in_an_inner_object", InstanceFormat::Json, "{\"n\": 1, \"source\": {\"a\": 1,\r\n\"a\": 2}}",
         "f, line 2: the key \"a\" is given a second time (first on line 1); an object holds each key once, so remove one of them."},
        {"json_n_as_written", InstanceFormat::Json, R"({"n": 3e0})",
         "f, \"n\": the number of people on each side must be a whole number from 1 to 119, found 3e0."},
        {"json_beyond_64_bits_as_written", InstanceFormat::Json, R"({"n": 1, "men": [[18446744073709551617]], "women": [[1]]})",
         "f, men[0][0]: expected a woman from 1 to 1, found 18446744073709551617."},
        {"json_minus_zero_as_written", InstanceFormat::Json, R"({"n": 1, "men": [[-0]], "women": [[1]]})",
         "f, men[0][0]: expected a woman from 1 to 1, found -0."},
        {"json_largest_unsigned", InstanceFormat::Json, R"({"n": 18446744073709551615})",
         "f, \"n\": the number of people on each side must be a whole number from 1 to 119, found 18446744073709551615."},
        {"json_fraction_in_names_as_written", InstanceFormat::Json, R"({"n": 1, "men_names": [1.50]})",
         "f, \"men_names\": entry 1 is 1.50, not a name in double quotes."},
        {"json_utf16", InstanceFormat::Json, std::string("\xFF\xFE{\0", 4),
         "f is written in UTF-16 (it starts with a byte-order mark). Save it as plain text (ASCII or UTF-8) and run again."},
        {"json_utf32", InstanceFormat::Json, std::string("\xFF\xFE\0\0{\0\0\0", 8),
         "f is written in UTF-32 (it starts with a byte-order mark). Save it as plain text (ASCII or UTF-8) and run again."},
        {"json_utf16_without_mark", InstanceFormat::Json, std::string("\n\0{\0", 4),
         "f, line 2: found a zero byte, so the file looks like UTF-16 text. Save it as plain text (ASCII or UTF-8) and run again."},
        {"json_deep_lists_by_their_brackets", InstanceFormat::Json,
         R"({"n": 1, "men": [[1]], "women": [[1]], "source": )" + std::string(800000, '[') + std::string(800000, ']') + "}",
         "f, \"source\": expected text in double quotes, found [...]."},
        {"json_long_text_cut", InstanceFormat::Json, R"({"n": 1, "men": [[")" + std::string(100, 'a') + R"("]], "women": [[1]]})",
         "f, men[0][0]: expected a woman from 1 to 1, found \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\"."},
        {"json_long_number_cut", InstanceFormat::Json, R"({"n": 1)" + std::string(100, '0') + "}",
         "f, \"n\": the number of people on each side must be a whole number from 1 to 119, found 100000000000000000000000000000000000000000000000000000000000...."},
        {"json_overflow_cut", InstanceFormat::Json, R"({"n": 1)" + std::string(400, '0') + "}",
         "f is not valid JSON: number overflow parsing '100000000000000000000000000000000000000000000000000000000000...'."},
        {"json_beyond_the_values_of_the_largest_n", InstanceFormat::Json,
         "{\"n\": 1" + std::string(largestValuesBytes(MaxPeople), ' ') + "}",
         "f holds 1728309 bytes besides its text in double quotes, more than the 1728304 that the values of 119 people take."},
        {"lists_utf16", InstanceFormat::Lists,
         std::string("\xFF\xFE"
                     "3\0\n\0",
                     6),
         "f is written in UTF-16 (it starts with a byte-order mark). Save it as plain text (ASCII or UTF-8) and run again."},
        {"lists_utf16_without_mark", InstanceFormat::Lists, std::string("3\0\n\0", 4),
         "f, value 1 (line 1): found a zero byte, so the file looks like UTF-16 text. Save it as plain text (ASCII or UTF-8) and run again."},
        {"lists_bytes_as_written", InstanceFormat::Lists, "2\n1 \xC3\xA9\x01\n",
         "f, value 3 (line 2): expected a woman from 1 to 2 in man 1's list, found '\\xc3\\xa9\\x01'."},
        {"lists_second_comma", InstanceFormat::Lists, "2\n1,,2\n",
         "f, value 3 (line 2): expected a whole number, found a second comma."},
        {"json_no_n", InstanceFormat::Json, R"({"men": [[1]]})",
         "f: the key \"n\" is missing; it holds the number of people on each side."},
        {"json_n_too_large", InstanceFormat::Json, R"({"n": 120})",
         "f, \"n\": the number of people on each side must be a whole number from 1 to 119, found 120."},
        {"json_no_women", InstanceFormat::Json, R"({"n": 1, "men": [[1]]})",
         "f: the key \"women\" is missing; it holds each woman's preference list."},
        {"json_wrong_count", InstanceFormat::Json, R"({"n": 2, "men": [[1, 2]], "women": []})",
         "f, \"men\": expected a list of 2 preference lists, found 1 entries."},
        {"json_short_list", InstanceFormat::Json, R"({"n": 2, "men": [[1, 2], [1]], "women": []})",
         "f, men[1]: expected a list naming all 2 women, best first."},
        {"json_fraction", InstanceFormat::Json, R"({"n": 2, "men": [[1, 2], [1.5, 2]], "women": []})",
         "f, men[1][0]: expected a woman from 1 to 2, found 1.5."},
        {"json_twice", InstanceFormat::Json, R"({"n": 2, "men": [[1, 2], [1, 2]], "women": [[2, 2], [1, 2]]})",
         "f, women[0][1]: man 2 is named twice in this list; each list must name each man exactly once."},
        {"json_unknown_name", InstanceFormat::Json, R"({"n": 1, "women_names": ["Di"], "men": [["Ed"]], "women": [[1]]})",
         "f, men[0][0]: expected a woman from 1 to 1 or one of their names, found \"Ed\"."},
        {"json_names_twice", InstanceFormat::Json, R"({"n": 2, "men_names": ["A", "A"], "men": [], "women": []})",
         "f, \"men_names\": the name \"A\" is given twice; each person needs a name of their own."},
        // The json text is parsed as it comes, yet its checks are made in the order above
        // whatever the order of its keys, and only the first problem is reported.
        {"json_n_after_the_lists", InstanceFormat::Json, R"({"men": [[2, 1], [1, 1]], "women": [[1, 2], [2, 1]], "n": 2})",
         "f, men[1][1]: woman 1 is named twice in this list; each list must name each woman exactly once."},
        {"json_bad_n_after_bad_lists", InstanceFormat::Json, R"({"men": [[7]], "n": 0})",
         "f, \"n\": the number of people on each side must be a whole number from 1 to 119, found 0."},
        {"json_names_after_the_lists_that_use_them", InstanceFormat::Json,
         R"({"n": 2, "men": [["Di", "Ed"], ["Ed", "Xy"]], "women": [[1, 2], [2, 1]], "women_names": ["Di", "Ed"]})",
         "f, men[1][1]: expected a woman from 1 to 2 or one of their names, found \"Xy\"."},
        {"json_names_after_the_lists_wrong_first", InstanceFormat::Json,
         R"({"n": 1, "men": [[2]], "women": [[1]], "men_names": [1]})",
         "f, \"men_names\": entry 1 is 1, not a name in double quotes."},
        {"json_number_in_lists_with_names_later", InstanceFormat::Json,
         R"({"n": 1, "men": [[2]], "women": [[1]], "women_names": ["Di"]})",
         "f, men[0][0]: expected a woman from 1 to 1 or one of their names, found 2."},
        {"json_names_before_n", InstanceFormat::Json, R"({"men_names": ["A"], "n": 2, "men": [], "women": []})",
         "f, \"men_names\": expected a list of 2 names, one for each person."},
        {"json_side_not_a_list_before_n", InstanceFormat::Json, R"({"women": {"a": 1}, "men": [[1]], "n": 1})",
         "f, \"women\": expected a list of 1 preference lists, found object."},
        {"json_unknown_keys_first_by_text", InstanceFormat::Json, "{\"zeta\": 1,\n\"alpha\": 2, \"n\": 1}",
         "f, line 2: unknown key \"alpha\"; an instance has \"n\", \"men\", \"women\" and optionally \"men_names\", \"women_names\" and \"source\"."},
        {"json_cut_short_in_a_list", InstanceFormat::Json, R"({"n": 2, "men": [[1, 2], [2,)",
         "f is not valid JSON: parse error at line 1, column 29: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal."},
        {"json_syntax_error_after_a_bad_value", InstanceFormat::Json, R"({"n": 1, "men": [[5]], "women": [[1]] x)",
         "f is not valid JSON: parse error at line 1, column 39: syntax error while parsing object - invalid literal; last read: '1]] x'; expected '}'."},
        {"json_zero_byte_after_a_syntax_error", InstanceFormat::Json, std::string("{\"n\": 1 x\n\n\0", 13),
         "f, line 3: found a zero byte, so the file looks like UTF-16 text. Save it as plain text (ASCII or UTF-8) and run again."},
        {"json_long_list_before_its_bad_entries", InstanceFormat::Json,
         R"({"n": 2, "men": [[1, 2], [3, 1, 2]], "women": [[1, 2], [1, 2]]})",
         "f, men[1]: expected a list naming all 2 women, best first."},
        {"json_list_count_before_the_entries", InstanceFormat::Json,
         R"({"n": 2, "men": [[5, 1], [1, 2], [1, 2]], "women": [[1, 2], [1, 2]]})",
         "f, \"men\": expected a list of 2 preference lists, found 3 entries."},
        {"json_object_as_entry", InstanceFormat::Json, R"({"n": 2, "men": [[{}, 1], [1, 2]], "women": [[1, 2], [1, 2]]})",
         "f, men[0][0]: expected a woman from 1 to 2, found {}."},
        {"json_list_as_name", InstanceFormat::Json, R"({"n": 1, "men_names": [[]]})",
         "f, \"men_names\": entry 1 is [], not a name in double quotes."},
        {"json_bad_value_deep_in_large_lists", InstanceFormat::Json, largeJsonWithEntry(100, 97, 42, "0"),
         "f, women[97][42]: expected a man from 1 to 100 or one of their names, found 0."},
        {"json_value_named_twice_deep_in_large_lists", InstanceFormat::Json, largeJsonWithEntry(100, 99, 99, "\"Man 1\""),
         "f, women[99][99]: man \"Man 1\" is named twice in this list; each list must name each man exactly once."},
    };
    // Every case here must be refused, and only with its own exact message.
    for (const auto& [name, format, text, message] : cases) {
        // "f" is the file name passed in, which is why every message begins with it.
        const Expected<Instance> read = readInstanceText(text, "f", format, MaxPeople);
        ASSERT_FALSE(read.has_value()) << name;
        EXPECT_EQ(read.error().message, message) << name;
        // JSON text is read again in blocks and must fail with the same message. A problem found
        // in a later block, or before a key it depends on arrives, must not change what is
        // reported.
        if (format == InstanceFormat::Json) { // the same wherever the blocks of a file end
            json::MemoryInput input(text, 1);
            const Expected<JsonInstance> inBlocks = json::readInstance(input, "f", MaxPeople);
            ASSERT_FALSE(inBlocks.has_value()) << name;
            EXPECT_EQ(inBlocks.error().message, message) << name;
        }
    }
}

TEST(InstanceFormatTest, FilesThatCannotBeReadAreRefusedByName)
{
    const testing::TempFolder folder;
    // Only the message's start is checked, since the temporary path follows it.
    const std::string missing = (folder.path() / "missing.json").string();
    EXPECT_TRUE(loadInstanceFile(missing, std::nullopt, MaxPeople).error().message.starts_with("Cannot find the data file '"));
    const auto lists = folder.path() / "folder.lists";
    // A folder named with a ".lists" extension must be refused as a folder, before any attempt to
    // read it as lists.
    std::filesystem::create_directory(lists);
    EXPECT_EQ(loadInstanceFile(lists.string(), InstanceFormat::Lists, MaxPeople).error().message,
              "'" + lists.string() + "' is a folder, not a data file.");
}

// A large instance is written a megabyte at a time (so that n = 30000 never stands in memory
// as one string); the pieces put together are the whole text.
TEST(InstanceFormatTest, TextInPiecesIsTheWholeText)
{
    // n = 500 gives enough text in each format to need more than one piece.
    const Instance instance = testing::randomInstance(500, 6);
    for (const InstanceFormat format : Formats) {
        std::string joined;
        int pieceCount = 0;
        // The callback appends each piece in the order it arrives and counts the calls.
        TextPieces pieces([&](std::string_view text) {
            joined += text;
            ++pieceCount;
        });
        writeInstanceText(instance, format, "test", pieces);
        // The joined pieces must match the one-string text exactly, so no piece is lost, repeated
        // or reordered.
        EXPECT_EQ(joined, instanceText(instance, format, "test")) << formatName(format);
        // At least two pieces show that the text really was split.
        EXPECT_GE(pieceCount, 2) << formatName(format);
    }
}

} // namespace
} // namespace stablematch
