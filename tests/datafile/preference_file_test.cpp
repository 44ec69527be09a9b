#include "datafile/preference_file.h"

#include "datafile/sample_file.h"
#include "support/instances.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {
namespace {

using testing::TempFolder;

struct FileCase {
    std::string name;
    std::string content;
    std::string error; // part of the expected message; empty: loads the sample instance
};

void PrintTo(const FileCase& file, std::ostream* out) { *out << file.name; }

void expectSampleInstance(const Instance& data)
{
    ASSERT_EQ(data.n, 3);
    EXPECT_EQ(data.male, (RankMatrix{2, 3, 1, 1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(data.female, (RankMatrix{1, 3, 2, 2, 3, 1, 1, 2, 3}));
}

class DataFile : public ::testing::TestWithParam<FileCase> {
protected:
    TempFolder folder;
};

TEST_P(DataFile, IsReadOrRefusedWithAMessageNamingThePlace)
{
    const FileCase& file = GetParam();
    const Expected<Instance> result = loadPreferenceFile(folder.write("data.txt", file.content));
    if (file.error.empty()) {
        ASSERT_TRUE(result) << result.error().message;
        expectSampleInstance(*result);
    } else {
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().message.find(file.error), std::string::npos) << result.error().message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DataFile,
    ::testing::Values(
        FileCase{"SampleFile", sampleFileText(), ""},
        FileCase{"OneLineSingleBlanks", "3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3", ""},
        FileCase{"Commas", "3\n2,3,1\n1,2,3\n3,2,1\n1,3,2\n2,3,1\n1,2,3\n", ""},
        FileCase{"CommasWithBlanks", "3 , 2 ,3, 1\n1 ,2 , 3\n3,2,1,1,3,2,2,3,1,1,2,3", ""},
        FileCase{"LineFeedsOnly", "3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3\n", ""},
        FileCase{"TabsAndRuns", "\t3\r\n\r\n2\t3   1\n1 2 3 3 2 1\n\n1 3 2 2 3 1 1 2 3", ""},
        FileCase{"NoFinalLineEnd", "3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3", ""},
        FileCase{"ExtraValuesIgnored", "3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3 4 5 6", ""},
        FileCase{"GarbageAfterTheValues", "3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3\nnot read \x01\xff", ""},
        FileCase{"PlusSigns", "+3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3", ""},
        FileCase{"Empty", "", "data.txt holds no values: it must start with the matrix size n."},
        FileCase{"OnlyBlanks", " \r\n\t\n", "holds no values"},
        FileCase{"TooShort", "3\r\n2 3 1\r\n1 2 3\r\n",
                 "data.txt ends after 7 values (the last on line 3), but n = 3 needs 19: n, then two 3 x 3 matrices."},
        FileCase{"Word", "3\n2 3 1\n1 two 3", "data.txt, value 6 (line 3): expected a whole number, found 'two'."},
        FileCase{"Fraction", "3 2.0", "value 2 (line 1): expected a whole number, found '2.0'."},
        FileCase{"DoubleComma", "3 2,,3", "value 3 (line 1): expected a whole number, found a second comma."},
        FileCase{"LeadingComma", ",3", "value 1 (line 1): expected a whole number, found a second comma."},
        FileCase{"BinaryBytes", "3 \x01\x02", "value 2 (line 1): expected a whole number, found '\\x01\\x02'."},
        FileCase{"BytesOutsideAsciiAsWritten", "3 \xC3\xA9", "value 2 (line 1): expected a whole number, found '\\xc3\\xa9'."},
        FileCase{"SizeZero", "0", "value 1 (line 1): the matrix size n must be from 1 to 119, found 0."},
        FileCase{"SizeNegative", "-4 1", "found -4."}, FileCase{"SizeTooLarge", "120", "found 120."},
        FileCase{"SizeBeyondInt", "99999999999999999999", "found 99999999999999999999."},
        FileCase{
            "LongToken", std::string(5000, '7'),
            "value 1 (line 1): expected a whole number, found a value longer than 20 characters starting '77777777777777777777'."},
        FileCase{"RankZero", "2\n1 2\n0 1\n", "value 4 (line 3): rank 0 in row 2 of the male matrix is outside 1 to 2."},
        FileCase{"RankTooLarge", "2\n1 2\n2 1\n1 3\n",
                 "value 7 (line 4): rank 3 in row 1 of the female matrix is outside 1 to 2."},
        FileCase{"RankBeyondInt", "2\n1 99999999999999999999\n",
                 "value 3 (line 2): rank 99999999999999999999 in row 1 of the male matrix is outside 1 to 2."},
        FileCase{"RankFarBelowIntWithLeadingZeros", "2\n1 2\n-0000999999999999999 1\n", "rank -0000999999999999999 in row 2"},
        FileCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + sampleFileText(), ""},
        FileCase{"CarriageReturnsOnly", "3\r2 3 1\r1 2 x", "data.txt, value 7 (line 3): expected a whole number, found 'x'."},
        FileCase{"MixedLineEnds", "3\r\n2 3 1\n1 2 3\r3 2 x", "value 10 (line 4): expected a whole number, found 'x'."},
        FileCase{
            "Utf16WithByteOrderMark",
            std::string("\xFF\xFE"
                        "3\0 \0",
                        6),
            "data.txt is written in UTF-16 (it starts with a byte-order mark). Save it as plain text (ASCII or UTF-8) and run again."},
        FileCase{"Utf16BigEndianWithByteOrderMark",
                 std::string("\xFE\xFF\0"
                             "3",
                             4),
                 "data.txt is written in UTF-16 (it starts"},
        FileCase{
            "Utf32WithByteOrderMark",
            std::string("\xFF\xFE\0\0"
                        "3\0\0\0",
                        8),
            "data.txt is written in UTF-32 (it starts with a byte-order mark). Save it as plain text (ASCII or UTF-8) and run again."},
        FileCase{"Utf32BigEndianWithByteOrderMark",
                 std::string("\0\0\xFE\xFF\0\0\0"
                             "3",
                             8),
                 "data.txt is written in UTF-32 (it starts"},
        FileCase{"Utf16ByteOrderMarkAlone", "\xFF\xFE", "data.txt is written in UTF-16 (it starts"},
        FileCase{
            "Utf16WithoutByteOrderMark",
            std::string("3\0\n\0"
                        "2\0",
                        6),
            "data.txt, value 1 (line 1): found a zero byte, so the file looks like UTF-16 text. Save it as plain text (ASCII or UTF-8) and run again."},
        FileCase{"BrokenByteOrderMark",
                 "\xEF\xBB"
                 "3",
                 "data.txt starts with bytes that are not text. Save it as plain text (ASCII or UTF-8) and run again."},
        FileCase{
            "RankTwiceInARow", "3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 2\n",
            "value 19 (line 7): rank 2 appears twice in row 3 of the female matrix; each row must hold each rank from 1 to 3 exactly once."}),
    [](const ::testing::TestParamInfo<FileCase>& row) { return row.param.name; });

// The window's run reads up to 119; the console commands pass a larger bound to the same
// reader, and the tables grow to hold what it read.
TEST(DataFileReading, TakesLargerSizesWhereTheCallerAllowsThem)
{
    const int n = 300;
    std::string text = std::to_string(n) + "\n";
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                text += std::to_string((i + j + side) % n + 1) + ' ';
            text += '\n';
        }
    const Expected<Instance> refused = readPreferenceText(text, "big.txt", MaxPeople);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("the matrix size n must be from 1 to 119, found 300."), std::string::npos);
    const Expected<Instance> read = readPreferenceText(text, "big.txt", MaxHeadlessPeople);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->n, n);
    auto tables = std::make_unique<PreferenceTables>();
    applyInstance(*tables, *read);
    EXPECT_EQ(instanceOf(*tables), *read);
}

TEST(DataFileReading, ReadsNoFurtherThanTheValuesItNeeds)
{
    // A gigabyte of digits after the values would take seconds to read; it is never touched.
    TempFolder folder;
    const std::string name = folder.write("big.txt", "1 1 1 ");
    ASSERT_EQ(::truncate(name.c_str(), 1LL << 30), 0);
    const Expected<Instance> result = loadPreferenceFile(name);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->n, 1);
}

TEST(DataFileReading, RefusesWhatIsNotARegularFile)
{
    TempFolder folder;
    const auto fifo = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(loadPreferenceFile(fifo.string()).error().message,
              "'" + fifo.string() + "' is not a regular file, so it cannot be a data file.");
    EXPECT_EQ(loadPreferenceFile(folder.path().string()).error().message,
              "'" + folder.path().string() + "' is a folder, not a data file.");
    EXPECT_NE(loadPreferenceFile((folder.path() / "missing.txt").string()).error().message.find("Cannot find the data file"),
              std::string::npos);
}

TEST(DataFileReading, ReportsAFileItMayNotRead)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempFolder folder;
    const std::string name = folder.write("secret.txt", sampleFileText());
    ASSERT_EQ(::chmod(name.c_str(), 0), 0);
    EXPECT_EQ(loadPreferenceFile(name).error().message, "Cannot open the data file '" + name + "': Permission denied.");
}

TEST(DataFileReading, ApplyReplacesSizeMatricesAndTheMaleCopyOnly)
{
    auto tables = std::make_unique<PreferenceTables>();
    setCell(tables->maleWork, 4, 4, 9);
    setCell(tables->femaleList, 1, 1, 8);
    const Expected<Instance> loaded = readPreferenceText(sampleFileText(), "sample.txt");
    ASSERT_TRUE(loaded);
    applyInstance(*tables, *loaded);
    const auto expected = testing::makeTables(testing::SampleMale, testing::SampleFemale);
    EXPECT_EQ(tables->n, 3);
    EXPECT_EQ(tables->malePref, expected->malePref);
    EXPECT_EQ(tables->femalePref, expected->femalePref);
    EXPECT_EQ(cell(tables->maleWork, 2, 3), 3);
    EXPECT_EQ(cell(tables->maleWork, 4, 4), 9);
    EXPECT_EQ(cell(tables->femaleList, 1, 1), 8);
}

} // namespace
} // namespace stablematch
