/*
 * These tests cover the console front end run with plain options and no subcommand. They check its
 * full transcript for a sample file, reproducible draws from a seed, writing the sample file, and
 * refusals with their exit status and message. Each test runs the program through runConsole and
 * inspects its status, standard output and standard error. The box-text test also runs runOnce
 * directly against a TestHost holding the same texts and seed 5, then checks that both front ends
 * print the same lines or the same problem.
 */
#include "cli/run_command.h"

#include "datafile/sample_file.h"
#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "run/box_reading.h"
#include "run/run_once.h"
#include "support/console.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::CurrentFolder;
using testing::readWholeFile;
using testing::runConsole;
using testing::TempFolder;

TEST(ConsoleFrontEnd, PrintsTheTranscriptThenBothCounts)
{
    TempFolder folder;
    // The sample file is written into a temporary folder so the run reads a known 3×3 instance.
    // The whole transcript is compared exactly, spacing included.
    const std::string sample = folder.write("sample.txt", sampleFileText());
    const Console console = runConsole({"--file", sample});
    EXPECT_EQ(console.status, 0);
    EXPECT_EQ(console.err, "");
    EXPECT_EQ(console.out, "Male preference matrix:\n 2  3  1 \n 1  2  3 \n 3  2  1 \n\n"
                           "Female preference matrix:\n 1  3  2 \n 2  3  1 \n 1  2  3 \n\n"
                           "Initial and subsequence matching: \n 3  1  2 \n\n"
                           "Final result of GS algorithm:\n 3  1  2 \n\n"
                           "Number of swaps for our  algorithm: 0\n"
                           "Number of swaps for GS algorithm: 3\n");
}

TEST(ConsoleFrontEnd, SeedMakesBothMatricesReproducible)
{
    const Console first = runConsole({"--n", "12", "--seed", "99"});
    // The "--n=12" form must read the same as "--n" followed by "12". A different seed must give
    // different output.
    const Console second = runConsole({"--n=12", "--seed=99"});
    const Console other = runConsole({"--n", "12", "--seed", "100"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);
    EXPECT_NE(first.out.find("Number of swaps for GS algorithm: "), std::string::npos);
}

TEST(ConsoleFrontEnd, SampleWritesTheFileIntoTheCurrentFolderAndExplainsItOnStandardError)
{
    TempFolder folder;
    // The current folder is switched to the temporary folder for this scope, so --sample writes
    // there. The written file must equal sampleFileText.
    const CurrentFolder inFolder(folder.path());
    const Console console = runConsole({"--sample"});
    EXPECT_EQ(console.status, 0);
    EXPECT_EQ(console.out, "");
    EXPECT_EQ(console.err, "The file name is Sample.txt: First number in file: sample.txt is the matrix size,n, "
                           "followed by the data for first and second matrix\n");
    EXPECT_EQ(readWholeFile(folder.path() / "sample.txt"), sampleFileText());
}

// One refused console run, with the same shape as BadInstance: a case name, arguments, exit status
// and a message fragment.
struct ConsoleError {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string message;
};

void PrintTo(const ConsoleError& error, std::ostream* out) { *out << error.name; }

class ConsoleRefusal : public ::testing::TestWithParam<ConsoleError> {};

TEST_P(ConsoleRefusal, GoesToStandardErrorWithNothingOnStandardOutput)
{
    TempFolder folder;
    const CurrentFolder inFolder(folder.path());
    // A folder named sample.txt blocks --sample from writing the file. It is made for every row,
    // but only the SampleBlockedByFolder row depends on it.
    std::filesystem::create_directory(folder.path() / "sample.txt");
    const Console console = runConsole(GetParam().args);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleRefusal,
    ::testing::Values(
        // The run's own messages, passed through unchanged; their wording is the box reader's.
        ConsoleError{"BadSize", {"--n", "abc"}, 1, readMatrixSize("abc").error().message},
        ConsoleError{"NegativeSizeAsValue", {"--n", "-3"}, 1, readMatrixSize("-3").error().message},
        ConsoleError{"BadLimit", {"--max-swaps", "1e6"}, 1, readMaxSwaps("1e6").error().message},
        ConsoleError{"MissingFile", {"--file", "none.txt"}, 1, "Cannot find the data file 'none.txt'"},
        ConsoleError{"SampleBlockedByFolder", {"--sample"}, 1, "Cannot write sample.txt in "},
        ConsoleError{"UnknownOption", {"--size", "5"}, 2, "Unknown option '--size'. See stablematch-cli --help."},
        ConsoleError{"MissingValue", {"--n"}, 2, "--n needs a value."},
        ConsoleError{"BadSeed", {"--seed", "-1"}, 2, "--seed must be a whole number from 0 to 18446744073709551615, not '-1'."},
        ConsoleError{"ValueOnAFlag", {"--sample=yes"}, 2, "--sample takes no value."},
        ConsoleError{
            "ReplaceWithoutSample", {"--replace"}, 2, "--replace goes with --sample: stablematch-cli --sample --replace."}),
    [](const ::testing::TestParamInfo<ConsoleError>& row) { return row.param.name; });

// --n and --max-swaps are the window's two boxes: every text gives the same instance or the
// same message on both, and the blanks that are ignored are those before and after a number.
struct BoxTexts {
    std::string name;
    // The texts exactly as typed into the window's boxes. The same texts go to --n and --max-swaps
    // unchanged.
    std::string matrixSize;
    std::string maxSwaps;
    std::string problem; // part of the message; empty when the run goes ahead
};

void PrintTo(const BoxTexts& row, std::ostream* out) { *out << row.name; }

class BoxTextsOnBothFrontEnds : public ::testing::TestWithParam<BoxTexts> {};

TEST_P(BoxTextsOnBothFrontEnds, AreReadTheSameWay)
{
    const BoxTexts& texts = GetParam();
    // The host stands in for the window. Its boxes are filled the way a user would type them, and
    // its generator is seeded 5 to match --seed 5 on the console.
    testing::TestHost window;
    window.boxes[Box::MatrixSize] = texts.matrixSize;
    window.boxes[Box::MaxSwaps] = texts.maxSwaps;
    const auto tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator = RandomGenerator::reproducible(5);
    const RunOutcome outcome = runOnce(*tables, generator, window);
    const Console console = runConsole({"--n", texts.matrixSize, "--max-swaps", texts.maxSwaps, "--seed", "5"});
    if (texts.problem.empty()) {
        ASSERT_EQ(outcome, RunOutcome::Completed) << window.problems.front();
        EXPECT_EQ(console.status, 0) << console.err;
        std::string transcript;
        for (const std::string& line : window.lines())
            transcript += line + "\n";
        // Compared as a prefix, so the console may print more after the window's lines. What the
        // window shows must come first and match line for line.
        EXPECT_EQ(console.out.substr(0, transcript.size()), transcript);
    } else {
        // A refusal gives exactly one problem on the host. The console must exit with 1 and print
        // that same problem on standard error, followed by a newline.
        ASSERT_EQ(window.problems.size(), 1U);
        EXPECT_NE(window.problems.front().find(texts.problem), std::string::npos) << window.problems.front();
        EXPECT_EQ(console.status, 1);
        EXPECT_EQ(console.err, window.problems.front() + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BoxTextsOnBothFrontEnds,
    ::testing::Values(
        BoxTexts{"BlanksAndTabsAround", "\t 7 ", " 8 ", ""}, BoxTexts{"FractionAndExponent", "7.8", "1e1", ""},
        BoxTexts{"BlanksInsideTheSize", " 1 1 9", "100",
                 "The matrix size n must be a number, not '1 1 9'; blanks are ignored only before and after it. "
                 "Enter a whole number from 1 to 119."},
        BoxTexts{"TabInsideTheLimit", "5", "1\t00",
                 "The number of max swaps must be a number, not '1\t00'; blanks are ignored only before and after it."},
        BoxTexts{"LettersAreNotBlanks", "5", "1x0", "The number of max swaps must be a number, not '1x0'. Enter"},
        BoxTexts{"OnlyBlanks", "   ", "100", "The matrix size n is empty."}),
    [](const ::testing::TestParamInfo<BoxTexts>& row) { return row.param.name; });

TEST(ConsoleFrontEnd, HelpExplainsEveryOption)
{
    const Console console = runConsole({"--help"});
    EXPECT_EQ(console.status, 0);
    // Each option must appear in the help together with its placeholder, such as "--n TEXT", not
    // just its bare name.
    for (const char* option : {"--n TEXT", "--max-swaps TEXT", "--file NAME", "--seed N", "--sample", "--replace", "--help"})
        EXPECT_NE(console.out.find(option), std::string::npos) << option;
}

} // namespace
} // namespace stablematch
