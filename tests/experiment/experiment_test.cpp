#include "experiment/experiment.h"
#include "experiment/summary.h"

#include "cli/run_command.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;

std::vector<std::tuple<int, int, std::uint32_t, int, int, bool, int, bool, int>> withoutTimes(const std::vector<TrialResult>& results)
{
    std::vector<std::tuple<int, int, std::uint32_t, int, int, bool, int, bool, int>> figures;
    for (const TrialResult& r : results)
        figures.emplace_back(r.n, r.trial, r.seed, r.swapCount, r.steps, r.limitReached, r.blockingPairs,
                             r.sameAsGaleShapley, r.galeShapleyCount);
    return figures;
}

TEST(Experiment, GivesTheSameResultsForEveryNumberOfJobs)
{
    ExperimentPlan plan{{3, 8, 30}, 40, 50, 7, 1};
    const std::atomic<bool> stop{false};
    const auto single = runExperiment(plan, stop);
    ASSERT_EQ(single.size(), 120u);
    for (const int jobs : {2, 3}) {
        plan.jobs = jobs;
        EXPECT_EQ(withoutTimes(runExperiment(plan, stop)), withoutTimes(single)) << jobs << " jobs";
    }
    plan.seed = 8;
    EXPECT_NE(withoutTimes(runExperiment(plan, stop)), withoutTimes(single));
}

TEST(Experiment, RecordsWhatEachInstanceDid)
{
    const std::atomic<bool> stop{false};
    const auto results = runExperiment({{1, 8, 40}, 50, 20, 3, 2}, stop);
    ASSERT_EQ(results.size(), 150u);
    bool someReachedTheLimit = false;
    const std::vector<int> sizes{1, 8, 40};
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TrialResult& r = results[i];
        EXPECT_EQ(r.n, sizes[i / 50]) << "plan order";
        EXPECT_EQ(r.trial, static_cast<int>(i % 50));
        EXPECT_GE(r.galeShapleyCount, r.n);
        EXPECT_GE(r.steps, 1);
        EXPECT_EQ(r.limitReached, r.swapCount == 20);
        EXPECT_LE(r.swapCount, 20);
        if (r.sameAsGaleShapley) {
            EXPECT_EQ(r.blockingPairs, 0) << "Gale-Shapley's matching is stable";
        }
        someReachedTheLimit = someReachedTheLimit || r.limitReached;
    }
    EXPECT_TRUE(someReachedTheLimit);
    EXPECT_EQ(results[0].swapCount, 0) << "one man, one woman: nothing to swap";
    EXPECT_TRUE(results[0].sameAsGaleShapley);
}

TEST(Experiment, StartsNothingOnceStopped)
{
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(runExperiment({{119}, 100, 32767, 1, 2}, stop).empty());
}

TEST(ExperimentSummary, ComputesTheFiguresOfEachSize)
{
    std::vector<TrialResult> results;
    for (const int swaps : {4, 1, 3, 2, 10}) { // sorted: 1 2 3 4 10
        TrialResult r;
        r.n = 6;
        r.swapCount = swaps;
        r.limitReached = swaps == 10;
        r.blockingPairs = swaps % 2;
        r.sameAsGaleShapley = swaps == 1;
        r.galeShapleyCount = 8;
        r.seconds = 0.002;
        results.push_back(r);
    }
    results.push_back({});
    results.back().n = 2;
    const auto summaries = summarize(results);
    ASSERT_EQ(summaries.size(), 2u);
    const SizeSummary& s = summaries[0];
    EXPECT_EQ(s.n, 6);
    EXPECT_EQ(s.trials, 5u);
    EXPECT_DOUBLE_EQ(s.meanSwaps, 4.0);
    EXPECT_DOUBLE_EQ(s.medianSwaps, 3.0);
    EXPECT_DOUBLE_EQ(s.p95Swaps, 10.0);
    EXPECT_DOUBLE_EQ(s.shareLimit, 0.2);
    EXPECT_DOUBLE_EQ(s.shareUnstable, 0.4);
    EXPECT_DOUBLE_EQ(s.meanBlockingPairs, 0.4);
    EXPECT_DOUBLE_EQ(s.shareSameAsGaleShapley, 0.2);
    EXPECT_DOUBLE_EQ(s.meanGaleShapley, 8.0);
    EXPECT_NEAR(s.meanMilliseconds, 2.0, 1e-9);
    EXPECT_EQ(summaries[1].n, 2);
}

TEST(ExperimentCsv, HasAHeaderAndOneRowPerInstance)
{
    TrialResult r;
    r.n = 119;
    r.trial = 7;
    r.seed = 4000000000u;
    r.swapCount = 32767;
    r.steps = 1139311;
    r.limitReached = true;
    r.blockingPairs = 211;
    r.sameAsGaleShapley = false;
    r.galeShapleyCount = 260;
    r.seconds = 0.0151234567;
    std::ostringstream csv;
    writeCsv(csv, {r});
    std::istringstream lines(csv.str());
    std::string header;
    std::string row;
    std::getline(lines, header);
    std::getline(lines, row);
    EXPECT_EQ(header, "n,trial,seed,swaps,steps,limit_reached,blocking_pairs,same_as_gs,gs_count,seconds");
    std::vector<std::string> fields;
    std::istringstream cells(row);
    for (std::string field; std::getline(cells, field, ',');)
        fields.push_back(field);
    const std::vector<std::string> expected{"119", "7", "4000000000", "32767", "1139311", "1", "211", "0", "260", "0.015123"};
    EXPECT_EQ(fields, expected);
    EXPECT_FALSE(std::getline(lines, row)) << "one row only";
}

struct Console {
    int status;
    std::string out;
    std::string err;
};

Console experiment(std::vector<std::string> args)
{
    args.insert(args.begin(), "experiment");
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommand(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ExperimentCommand, PrintsASummaryAndWritesTheCsvAndPlots)
{
    TempFolder folder;
    const auto csv = (folder.path() / "runs.csv").string();
    const auto png = (folder.path() / "plot.png").string();
    const auto svg = (folder.path() / "plot.SVG").string();
    const Console console = experiment({"--sizes", "5, 8", "--trials=20", "--seed", "3", "--jobs", "2", "--max-swaps", "50",
                                        "--csv", csv, "--plot", png});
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
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 41);
    const std::string image = readWholeFile(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    EXPECT_EQ(image.substr(16, 8), std::string("\0\0\x03\xe8\0\0\x02\x58", 8)) << "1000 x 600";

    ASSERT_EQ(experiment({"--sizes", "5", "--trials", "5", "--plot", svg}).status, 0);
    EXPECT_NE(readWholeFile(svg).find("<svg"), std::string::npos);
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
    const Console console = experiment(GetParam().args);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ExperimentRefusal,
    ::testing::Values(
        BadExperiment{"SizeTooLarge", {"--sizes", "5,120"}, 2, "--sizes: each size must be a whole number from 1 to 119, not '120'."},
        BadExperiment{"SizeMissing", {"--sizes", "5,,8"}, 2, "not ''."},
        BadExperiment{"TrialsZero", {"--trials", "0"}, 2, "--trials must be a whole number from 1 to 10000000, not '0'."},
        BadExperiment{"LimitZero", {"--max-swaps", "0"}, 2, "--max-swaps must be from 1 to 32767 here"},
        BadExperiment{"LimitWord", {"--max-swaps", "many"}, 2, "Found 'many'."},
        BadExperiment{"JobsZero", {"--jobs", "0"}, 2, "--jobs must be a whole number from 1 to 256, not '0'."},
        BadExperiment{"SeedNegative", {"--seed", "-4"}, 2, "--seed must be a whole number"},
        BadExperiment{"PlotType", {"--plot", "chart.jpg"}, 2, "The plot file 'chart.jpg' must end in .png or .svg."},
        BadExperiment{"CsvUnwritable", {"--csv", "/nonexistent-folder/x.csv"}, 1, "Cannot write the CSV file '/nonexistent-folder/x.csv'."},
        BadExperiment{"UnknownOption", {"--size", "5"}, 2, "Unknown option '--size'. See stablematch-cli experiment --help."},
        BadExperiment{"MissingValue", {"--trials"}, 2, "--trials needs a value."}),
    [](const ::testing::TestParamInfo<BadExperiment>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
