#include "run/run_once.h"

#include "datafile/instance_format.h"
#include "datafile/preference_file.h"
#include "datafile/sample_file.h"
#include "engine/random_instance.h"
#include "run/box_reading.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace stablematch {
namespace {

using testing::CurrentFolder;
using testing::TempFolder;
using testing::TestHost;

class RunOnce : public ::testing::Test {
protected:
    std::string sampleFile() const { return folder.write("sample.txt", sampleFileText()); }

    RunOutcome run() { return runOnce(*tables, generator, host); }

    TempFolder folder;
    TestHost host;
    std::unique_ptr<PreferenceTables> tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator = RandomGenerator::reproducible(11);
};

TEST_F(RunOnce, PrintsTheWholeTranscriptOfARunOnTheSampleFile)
{
    host.boxes[Box::FileName] = "  " + sampleFile() + " ";
    ASSERT_EQ(run(), RunOutcome::Completed);
    const std::vector<std::string> expected{"Male preference matrix:",
                                            " 2  3  1 ",
                                            " 1  2  3 ",
                                            " 3  2  1 ",
                                            "",
                                            "Female preference matrix:",
                                            " 1  3  2 ",
                                            " 2  3  1 ",
                                            " 1  2  3 ",
                                            "",
                                            "Initial and subsequence matching: ",
                                            " 3  1  2 ",
                                            "",
                                            "Final result of GS algorithm:",
                                            " 3  1  2 ",
                                            ""};
    EXPECT_EQ(host.lines(), expected);
    EXPECT_EQ(host.labels[CountLabel::OurAlgorithm], "0");
    EXPECT_EQ(host.labels[CountLabel::GaleShapley], "3");
    EXPECT_EQ(tables->n, 3) << "the file's n wins over Text1's 5";
    EXPECT_EQ(host.stability[CountLabel::OurAlgorithm], 0);
    EXPECT_EQ(host.stability[CountLabel::GaleShapley], 0);
    EXPECT_TRUE(host.problems.empty());
}

TEST_F(RunOnce, RandomRunPrintsMatricesOfTheBoxSizeAndOneLinePerSwap)
{
    host.boxes[Box::MatrixSize] = " 7.8 ";
    host.boxes[Box::MaxSwaps] = "7.8";
    ASSERT_EQ(run(), RunOutcome::Completed);
    const auto lines = host.lines();
    ASSERT_EQ(tables->n, 7);
    const int swaps = std::stoi(host.labels[CountLabel::OurAlgorithm]);
    EXPECT_LE(swaps, 8);
    // Two matrix blocks of 7 rows, the greedy block, two lines per swap, the final block.
    EXPECT_EQ(lines.size(), 2u * 9 + 3 + 2u * static_cast<unsigned>(swaps) + 3);
    EXPECT_EQ(lines[9], "Female preference matrix:");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 3], "Final result of GS algorithm:");
}

// An instance written as lists or JSON runs exactly as the data file of the same instance:
// the box's name tells the format by its extension.
TEST_F(RunOnce, OtherFormatsRunAsTheSameInstance)
{
    const Instance instance = loadPreferenceFile(testing::fixture("cycling_8.txt")).value();
    host.boxes[Box::FileName] = testing::fixture("cycling_8.txt");
    ASSERT_EQ(run(), RunOutcome::Completed);
    const std::vector<std::string> expected = host.lines();
    for (const InstanceFormat format : {InstanceFormat::Lists, InstanceFormat::Json}) {
        host.boxes[Box::FileName] = folder.write("cycling." + formatName(format), instanceText(instance, format));
        ASSERT_EQ(run(), RunOutcome::Completed) << formatName(format);
        EXPECT_EQ(host.lines(), expected) << formatName(format);
    }
}

TEST_F(RunOnce, ReportsTheBlockingPairsOfEachMethodsFinalMatching)
{
    host.boxes[Box::FileName] = folder.write("first.txt", testing::readWholeFile(testing::fixture("first_4x4.txt")));
    std::optional<int> oursDuringSwaps = 99;
    host.stability[CountLabel::OurAlgorithm] = 5; // left from an earlier run
    host.onEvents = [&](TestHost& self) { oursDuringSwaps = self.stability[CountLabel::OurAlgorithm]; };
    ASSERT_EQ(run(), RunOutcome::Completed);
    EXPECT_EQ(oursDuringSwaps, std::nullopt) << "cleared when the run starts";
    EXPECT_EQ(host.stability[CountLabel::OurAlgorithm], 1) << "man 3 and woman 4";
    EXPECT_EQ(host.stability[CountLabel::GaleShapley], 0);
}

TEST_F(RunOnce, DrawsTheRandomInstanceEvenWhenAFileIsNamed)
{
    host.boxes[Box::FileName] = sampleFile();
    ASSERT_EQ(run(), RunOutcome::Completed);
    // The same generator after a bare 5 × 5 draw must be where the run left this one.
    auto expected = RandomGenerator::reproducible(11);
    auto scratch = std::make_unique<PreferenceTables>();
    generateRandomInstance(*scratch, 5, expected);
    EXPECT_EQ(generator.next(), expected.next());
}

TEST_F(RunOnce, SecondRunClearsTheTranscriptAndKeepsLabelsUntilItSetsThem)
{
    host.boxes[Box::FileName] = sampleFile();
    ASSERT_EQ(run(), RunOutcome::Completed);
    host.boxes[Box::FileName] = "";
    host.boxes[Box::MatrixSize] = "40";
    std::vector<std::string> galeShapleyDuringSwaps;
    host.onEvents = [&](TestHost& self) { galeShapleyDuringSwaps.push_back(self.labels[CountLabel::GaleShapley]); };
    ASSERT_EQ(run(), RunOutcome::Completed);
    EXPECT_EQ(host.lines().front(), "Male preference matrix:");
    EXPECT_EQ(host.lines()[1].size(), 9u * 3 + 31u * 4) << "40 values: 9 of one digit, 31 of two";
    ASSERT_FALSE(galeShapleyDuringSwaps.empty());
    for (const std::string& shown : galeShapleyDuringSwaps)
        EXPECT_EQ(shown, "3") << "Label7 keeps the previous run's count until Gale-Shapley ends";
}

TEST_F(RunOnce, PauseAsksAfterTheFirstStepAndOkGoesOn)
{
    host.paused = true; // PAUSE pressed while idle
    host.answers = {Answer::Ok};
    host.boxes[Box::MatrixSize] = "30";
    std::size_t questionsAtFirstStep = 99;
    host.onEvents = [&](TestHost& self) {
        if (self.eventPasses == 2)
            questionsAtFirstStep = self.questions.size();
    };
    ASSERT_EQ(run(), RunOutcome::Completed);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "|Do you want to Continue the Game?");
    EXPECT_EQ(host.escapeAnswers[0], Answer::Ok) << "Escape goes on with the run; only Cancel ends the program";
    EXPECT_EQ(questionsAtFirstStep, 1u) << "asked at the end of the first step";
    EXPECT_FALSE(host.paused);
}

TEST_F(RunOnce, CancelEndsTheProgramAndWritesNothingMore)
{
    host.boxes[Box::FileName] = sampleFile();
    host.paused = true;
    host.answers = {Answer::Cancel};
    ASSERT_EQ(run(), RunOutcome::ProgramEnded);
    EXPECT_TRUE(host.ending);
    EXPECT_EQ(host.lines().size(), 13u) << "the greedy block is the last thing written";
    EXPECT_EQ(host.labels.count(CountLabel::GaleShapley), 0u);
    EXPECT_EQ(host.eventPasses, 1);
}

TEST_F(RunOnce, ExitDuringTheSwapLoopStopsTheRunAtOnce)
{
    host.boxes[Box::FileName] = folder.write("cycling.txt", testing::readWholeFile(testing::fixture("cycling_8.txt")));
    host.boxes[Box::MaxSwaps] = "-1"; // would never stop on its own
    host.onEvents = [](TestHost& self) {
        if (self.eventPasses == 500)
            self.ending = true;
    };
    ASSERT_EQ(run(), RunOutcome::ProgramEnded);
    EXPECT_EQ(host.eventPasses, 500);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.labels.count(CountLabel::GaleShapley), 0u);
}

// The host hears of the greedy matching and of every swap, in order, each with the matching
// its transcript line shows; Gale–Shapley's matching is not one of them.
TEST_F(RunOnce, TellsTheHostOfTheGreedyMatchingAndEverySwap)
{
    host.boxes[Box::FileName] = testing::fixture("cycling_8.txt");
    host.boxes[Box::MaxSwaps] = "25";
    ASSERT_EQ(run(), RunOutcome::Completed);
    ASSERT_EQ(host.matchings.size(), 26u);
    const std::vector<std::string> lines = host.lines();
    const auto first = std::find(lines.begin(), lines.end(), "Initial and subsequence matching: ") - lines.begin() + 1;
    for (std::size_t k = 0; k < host.matchings.size(); ++k) {
        const auto& [count, matching] = host.matchings[k];
        EXPECT_EQ(count, static_cast<int>(k));
        std::string line;
        for (const int woman : matching)
            line += " " + std::to_string(woman) + " ";
        EXPECT_EQ(lines[static_cast<std::size_t>(first) + 2 * k], line) << "swap " << k;
    }
}

// Bad input of every kind is reported with one clear message, and nothing changes: not the
// transcript, the tables, the labels, nor the generator.
struct BadInput {
    std::string name;
    std::string matrixSize;
    std::string maxSwaps;
    std::string fileContent; // written to bad.txt and named in Text3 unless empty
    std::string fileName;    // used as typed when fileContent is empty
    std::string message;     // the box reader's message; empty: the data file reader's
    Box box;                 // where the window puts the focus
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class RefusedRun : public RunOnce, public ::testing::WithParamInterface<BadInput> {};

TEST_P(RefusedRun, ChangesNothing)
{
    const BadInput& input = GetParam();
    host.boxes[Box::FileName] = sampleFile();
    ASSERT_EQ(run(), RunOutcome::Completed);
    const auto transcriptBefore = host.text.text();
    const auto labelsBefore = host.labels;
    const auto tablesBefore = std::make_unique<PreferenceTables>(*tables);
    const auto generatorBefore = generator;

    host.boxes[Box::MatrixSize] = input.matrixSize;
    host.boxes[Box::MaxSwaps] = input.maxSwaps;
    host.boxes[Box::FileName] = input.fileContent.empty() ? input.fileName : folder.write("bad.txt", input.fileContent);
    std::string message = input.message;
    {
        const CurrentFolder inFolder(folder.path());
        EXPECT_EQ(run(), RunOutcome::Refused);
        if (message.empty())
            message = loadPreferenceFile(host.boxes[Box::FileName]).error().message;
    }
    // The message is the reader's own, passed through unchanged; its wording is tested there.
    EXPECT_EQ(host.problems, std::vector<std::string>{message});
    EXPECT_EQ(host.problemBoxes, std::vector<Box>{input.box});
    EXPECT_EQ(host.text.text(), transcriptBefore);
    EXPECT_EQ(host.labels, labelsBefore);
    EXPECT_TRUE(*tables == *tablesBefore);
    auto expectedGenerator = generatorBefore;
    EXPECT_EQ(generator.next(), expectedGenerator.next());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedRun,
    ::testing::Values(BadInput{"SizeNotANumber", "abc", "100", "", "", readMatrixSize("abc").error().message, Box::MatrixSize},
                      BadInput{"SizeTooLarge", "120", "100", "", "", readMatrixSize("120").error().message, Box::MatrixSize},
                      BadInput{"SizeUnusableEvenWithAFile", "0", "100", "", "sample.txt", readMatrixSize("0").error().message,
                               Box::MatrixSize},
                      BadInput{"LimitNotANumber", "5", "x", "", "", readMaxSwaps("x").error().message, Box::MaxSwaps},
                      BadInput{"LimitTooLarge", "5", "32768", "", "", readMaxSwaps("32768").error().message, Box::MaxSwaps},
                      BadInput{"MissingFile", "5", "100", "", "nowhere.txt", "", Box::FileName},
                      BadInput{"FileTooShort", "5", "100", "3\n1 2 3\n", "", "", Box::FileName},
                      BadInput{"FileWithWord", "5", "100", "3 1 2 x", "", "", Box::FileName},
                      BadInput{"FileSizeTooLarge", "5", "100", "120", "", "", Box::FileName},
                      BadInput{"FileRowRepeatsARank", "5", "100", "2\n1 1\n1 2\n1 2\n2 1\n", "", "", Box::FileName}),
    [](const ::testing::TestParamInfo<BadInput>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
