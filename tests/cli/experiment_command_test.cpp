// The experiment command through the console front end, with a plotter that records what it
// is asked to draw; the Qt Charts plotter itself is tested on its own.
#include "experiment/experiment_plotter.h"

#include "cli/experiment_options.h"
#include "support/console.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::readWholeFile;
using testing::TempFolder;

class RecordingPlotter final : public ExperimentPlotter {
public:
    [[nodiscard]] Expected<void> checkPath(const std::string& path) const override
    {
        if (!path.ends_with(".png"))
            return fail("not a png: " + path);
        return {};
    }
    [[nodiscard]] Expected<void> write(const std::vector<SizeSummary>& summaries, const std::string& path) const override
    {
        drawn.push_back({path, summaries.size()});
        return {};
    }
    mutable std::vector<std::pair<std::string, std::size_t>> drawn;
};

Console experiment(std::vector<std::string> args, const ExperimentPlotter* plotter = nullptr)
{
    return testing::runExperiment(std::move(args), ConsoleContext{false, plotter});
}

TEST(ExperimentCommand, PrintsASummaryAndWritesTheCsvAndThePlot)
{
    TempFolder folder;
    const auto csv = (folder.path() / "runs.csv").string();
    const RecordingPlotter plotter;
    const Console console = experiment({"--sizes", "5, 8", "--trials=20", "--seed", "3", "--jobs", "2", "--max-swaps", "50",
                                        "--csv", csv, "--plot", "plot.png"},
                                       &plotter);
    ASSERT_EQ(console.status, 0) << console.err;
    std::istringstream table(console.out);
    std::string header;
    std::string five;
    std::string eight;
    std::getline(table, header);
    std::getline(table, five);
    std::getline(table, eight);
    EXPECT_NE(header.find("mean swaps"), std::string::npos);
    EXPECT_EQ(five.substr(0, 13), "    5      20");
    EXPECT_EQ(eight.substr(0, 13), "    8      20");
    EXPECT_NE(console.err.find("40 of 40 instances in "), std::string::npos) << console.err;
    const std::string rows = readWholeFile(csv);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 42) << "the experiment's line, the header and 40 rows";
    ASSERT_EQ(plotter.drawn.size(), 1u);
    EXPECT_EQ(plotter.drawn[0], std::make_pair(std::string("plot.png"), std::size_t{2}));
}

TEST(ExperimentCommand, AnEarlierCsvIsReplacedOnlyByAFinishedOne)
{
    TempFolder folder;
    const auto csv = folder.write("runs.csv", "earlier");
    // A plot that cannot be drawn is refused before the run: the CSV is not touched.
    const RecordingPlotter plotter;
    EXPECT_EQ(experiment({"--sizes", "5", "--trials", "3", "--csv", csv, "--plot", "x.svg"}, &plotter).status, 1);
    EXPECT_EQ(readWholeFile(csv), "earlier");
    ASSERT_EQ(experiment({"--sizes", "5", "--trials", "3", "--csv", csv}).status, 0);
    EXPECT_EQ(readWholeFile(csv).substr(0, 2), "# ");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

// A row's seed is the instance's: the console run with that seed draws it again and does
// what the row says.
TEST(ExperimentCommand, EachRowsSeedRunsItsInstanceAgain)
{
    TempFolder folder;
    const auto csv = (folder.path() / "runs.csv").string();
    ASSERT_EQ(experiment({"--sizes", "30", "--trials", "3", "--seed", "11", "--max-swaps", "500", "--csv", csv}).status, 0);
    std::istringstream rows(readWholeFile(csv));
    std::string row;
    std::getline(rows, row); // the experiment's line
    std::getline(rows, row); // the header
    while (std::getline(rows, row)) {
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string field; std::getline(cells, field, ',');)
            fields.push_back(field);
        const Console run = testing::runConsole({"--n", fields[2], "--seed", fields[4], "--max-swaps", "500"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Number of swaps for our  algorithm: " + fields[5] + "\n"), std::string::npos) << row;
        EXPECT_NE(run.out.find("Number of swaps for GS algorithm: " + fields[13] + "\n"), std::string::npos) << row;
    }
}

struct BadExperiment {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string message;
};

void PrintTo(const BadExperiment& bad, std::ostream* out) { *out << bad.name; }

class ExperimentRefusal : public ::testing::TestWithParam<BadExperiment> {};

TEST_P(ExperimentRefusal, ExplainsTheProblemAndRunsNothing)
{
    const RecordingPlotter plotter;
    const Console console = experiment(GetParam().args, &plotter);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
    EXPECT_TRUE(plotter.drawn.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, ExperimentRefusal,
    ::testing::Values(
        BadExperiment{
            "SizeTooLarge", {"--sizes", "5,30001"}, 2, "--sizes: each size must be a whole number from 1 to 30000, not '30001'."},
        BadExperiment{
            "SizeTooLargeForTheMemory", {"--sizes", "30000", "--jobs", "256", "--lattice"}, 1, "--sizes 30000 needs about "},
        BadExperiment{"ModelOutOfRange",
                      {"--model", "mallows:0.5,2"},
                      2,
                      "--model mallows: the dispersion PHI must be a number above 0 and at most 1, not '2'."},
        BadExperiment{
            "ShardBeyondItsCount", {"--shard", "5/4"}, 2, "--shard must be K/N with 1 <= K <= N <= 1000000, not '5/4'."},
        BadExperiment{"ShardFromZero", {"--shard", "0/4"}, 2, "--shard must be K/N with 1 <= K <= N <= 1000000, not '0/4'."},
        BadExperiment{"ShardWithoutCount", {"--shard", "2"}, 2, "--shard must be K/N with 1 <= K <= N <= 1000000, not '2'."},
        BadExperiment{"CsvAndResume",
                      {"--csv", "a.csv", "--resume", "b.csv"},
                      2,
                      "Give --csv or --resume, once: --resume FILE writes the CSV as --csv FILE does."},
        BadExperiment{"SizeMissing", {"--sizes", "5,,8"}, 2, "not ''."},
        BadExperiment{"SizeRepeated",
                      {"--sizes", "5,8,5"},
                      2,
                      "--sizes lists 5 twice: give each size once, and --trials for more instances of it."},
        BadExperiment{"TrialsZero", {"--trials", "0"}, 2, "--trials must be a whole number from 1 to 2147483647, not '0'."},
        BadExperiment{"LimitZero",
                      {"--max-swaps", "0"},
                      2,
                      "--max-swaps must be a whole number from 1 to 2147483647, not '0': a limit of 0 or below never stops"},
        BadExperiment{
            "LimitTooLarge", {"--max-swaps", "1e10"}, 2, "--max-swaps must be a whole number from 1 to 2147483647, not '1e10'."},
        BadExperiment{
            "LimitWord", {"--max-swaps", "many"}, 2, "--max-swaps must be a whole number from 1 to 2147483647, not 'many'."},
        BadExperiment{"JobsZero", {"--jobs", "0"}, 2, "--jobs must be a whole number from 1 to 256, not '0'."},
        BadExperiment{
            "SeedNegative", {"--seed", "-4"}, 2, "--seed must be a whole number from 0 to 18446744073709551615, not '-4'."},
        BadExperiment{"PlotRefusedByThePlotter", {"--plot", "chart.jpg"}, 1, "not a png: chart.jpg"},
        // The safe writer's own messages, passed through; their wording is tested there.
        BadExperiment{
            "CsvInAMissingFolder", {"--csv", "/nonexistent-folder/x.csv"}, 1, "Cannot write x.csv in /nonexistent-folder: "},
        BadExperiment{"CsvIsAFolder", {"--csv", "/tmp"}, 1, "Cannot write tmp in /: "},
        BadExperiment{"EmptyCsvName", {"--csv", ""}, 2, "--csv needs a file name, not an empty one."},
        BadExperiment{"EmptyPlotName", {"--plot="}, 2, "--plot needs a file name, not an empty one."},
        BadExperiment{"UnknownOption", {"--size", "5"}, 2, "Unknown option '--size'. See stablematch-cli experiment --help."},
        BadExperiment{"MissingValue", {"--trials"}, 2, "--trials needs a value."},
        BadExperiment{
            "DynamicsUnknown",
            {"--dynamics", "random-swap,gradient"},
            2,
            "--dynamics: unknown dynamics 'gradient'; give one or more of random-swap, roth-vande-vate, best-response, separated by commas."},
        BadExperiment{"DynamicsTwice", {"--dynamics", "best-response,best-response"}, 2, "--dynamics names best-response twice."},
        BadExperiment{"StepLimitZero",
                      {"--dynamics", "random-swap", "--max-steps", "0"},
                      2,
                      "--max-steps must be a whole number of 1 or more, not '0'."},
        BadExperiment{
            "StepLimitWithoutDynamics", {"--max-steps", "50"}, 2, "--max-steps limits the dynamics: give --dynamics too."},
        // Knuth's 3 x 3 cycle starts from a matching of that one instance; an experiment draws others.
        BadExperiment{"StartFromAMatchingFile",
                      {"--sizes", "3", "--dynamics", "random-swap", "--order", "lowest", "--start",
                       "tests/fixtures/knuth_start.txt"},
                      2,
                      "--start in an experiment is greedy, men-optimal or women-optimal, not 'tests/fixtures/knuth_start.txt': "
                      "a matching file belongs to one instance, and an experiment draws a new one each time. To start one "
                      "instance's dynamics from a file, give it to analyse's --start."},
        BadExperiment{"OrderOfGivenPairs",
                      {"--sizes", "3", "--dynamics", "random-swap", "--order", "2:1,3:1,3:2,2:2"},
                      2,
                      "--order in an experiment is random or lowest, not '2:1,3:1,3:2,2:2': a sequence of pairs belongs to "
                      "one instance, whose blocking pairs it follows, and an experiment draws a new instance each time. To "
                      "resolve one instance's pairs in a given order, give them to analyse's --order."},
        BadExperiment{"OrderUnknown",
                      {"--dynamics", "random-swap", "--order", "highest"},
                      2,
                      "--order in an experiment is random or lowest, not 'highest'."},
        BadExperiment{"StartWithoutDynamics",
                      {"--start", "women-optimal"},
                      2,
                      "--start and --order are the dynamics': give --dynamics too."},
        BadExperiment{
            "OrderWithoutDynamics", {"--order", "lowest"}, 2, "--start and --order are the dynamics': give --dynamics too."}),
    [](const ::testing::TestParamInfo<BadExperiment>& row) { return row.param.name; });

TEST(ExperimentCommand, WithoutAPlotterRefusesToPlot)
{
    const Console console = experiment({"--sizes", "5", "--trials", "2", "--plot", "a.png"});
    EXPECT_EQ(console.status, 1);
    EXPECT_NE(console.err.find("--plot is not available"), std::string::npos) << console.err;
}

TEST(ExperimentCommand, HelpStatesTheFileRulesAndTheExitStatuses)
{
    const Console console = experiment({"--help"});
    EXPECT_EQ(console.status, 0);
    for (const char* words : {"symbolic", "128 plus", "--max-swaps N", "--seed N", "--dynamics LIST", "--max-steps N",
                              "--start S", "--order O", "stable runs", "over those stable runs only"})
        EXPECT_NE(console.out.find(words), std::string::npos) << words;
}

} // namespace
} // namespace stablematch
