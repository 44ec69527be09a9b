#include "run/run_record.h"

#include "analysis/swap_cycle.h"
#include "datafile/sample_file.h"
#include "engine/random_instance.h"
#include "run/run_once.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace stablematch {
namespace {

using testing::TempFolder;
using testing::TestHost;

const std::string Fixtures = testing::fixturesFolder() + "/";

struct RecordCase {
    std::string name;
    std::string file; // under the fixtures; "sample" for the sample file, empty for random
    std::string maxSwaps;
    std::string n = "5";
};

void PrintTo(const RecordCase& row, std::ostream* out) { *out << row.name; }

class RunRecordOfARun : public ::testing::TestWithParam<RecordCase> {};

// The record holds everything the run did, as the host saw it happen and as the analysis
// core finds it on its own run of the same instance.
TEST_P(RunRecordOfARun, HoldsWhatTheRunDid)
{
    const RecordCase& row = GetParam();
    TempFolder folder;
    TestHost host;
    host.boxes[Box::MatrixSize] = row.n;
    host.boxes[Box::MaxSwaps] = row.maxSwaps;
    if (row.file == "sample")
        host.boxes[Box::FileName] = folder.write("sample.txt", sampleFileText());
    else if (!row.file.empty())
        host.boxes[Box::FileName] = Fixtures + row.file;
    auto tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator = RandomGenerator::reproducible(5);
    ASSERT_EQ(runOnce(*tables, generator, host), RunOutcome::Completed);

    ASSERT_EQ(host.recordsHandedOver, 1);
    const RunRecord& record = *host.record;
    EXPECT_EQ(record.end, RunEnd::Completed);
    EXPECT_EQ(record.input.maxSwaps, std::stoi(row.maxSwaps));
    EXPECT_EQ(record.input.fileName.empty(), row.file.empty());
    if (!row.file.empty()) {
        EXPECT_TRUE(std::filesystem::path(record.input.fileName).is_absolute()) << record.input.fileName;
    }
    EXPECT_EQ(record.instance.n, tables->n);
    EXPECT_EQ(record.swapCount, std::stoi(host.labels[CountLabel::OurAlgorithm]));
    EXPECT_EQ(record.galeShapleyCount, std::stoi(host.labels[CountLabel::GaleShapley]));
    EXPECT_EQ(record.galeShapley, currentMatching(*tables));
    EXPECT_EQ(record.ourBlockingPairs, host.stability[CountLabel::OurAlgorithm]);
    EXPECT_EQ(record.galeShapleyBlockingPairs, host.stability[CountLabel::GaleShapley]);

    // Every matching the run went through comes back from the record.
    ASSERT_EQ(host.matchings.size(), static_cast<std::size_t>(record.swapCount) + 1);
    EXPECT_EQ(record.greedy, host.matchings.front().second);
    for (const auto& [count, matching] : host.matchings)
        ASSERT_EQ(record.matchingAt(count), matching) << "after swap " << count;

    // The analysis core's own run of the instance stops in the same place; the record knows
    // the cycle when the run got far enough to see it close.
    const SwapRunResult expected = runSwapMethod(record.instance, record.input.maxSwaps);
    const SwapRunResult recorded = record.swapRun();
    EXPECT_EQ(recorded.matching, expected.matching);
    EXPECT_EQ(recorded.swaps, expected.swaps);
    EXPECT_EQ(recorded.steps, expected.steps);
    EXPECT_EQ(recorded.stoppedBy, expected.stoppedBy);
    const bool seen = expected.cycle && expected.cycle->start + expected.cycle->period <= expected.swaps;
    ASSERT_EQ(record.cycle.has_value(), seen);
    if (seen) {
        EXPECT_EQ(record.cycle->start, expected.cycle->start);
        EXPECT_EQ(record.cycle->period, expected.cycle->period);
        EXPECT_EQ(record.cycle->periodSteps, expected.cycle->periodSteps);
        EXPECT_EQ(record.swaps.size(), static_cast<std::size_t>(record.cycle->start + record.cycle->period))
            << "nothing is kept past the cycle";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunRecordOfARun,
                         ::testing::Values(RecordCase{"SampleStableAtOnce", "sample", "100"},
                                           RecordCase{"First4x4", "first_4x4.txt", "100"},
                                           RecordCase{"Cycling8PastItsCycle", "cycling_8.txt", "100"},
                                           RecordCase{"Cycling8LimitBeforeTheCycle", "cycling_8.txt", "3"},
                                           RecordCase{"Cycling119", "cycling_119.txt", "2000"},
                                           RecordCase{"Random12", "", "100", "12"},
                                           RecordCase{"ZeroLimitStopsAfterTheFirstStep", "sample", "0"}),
                         [](const ::testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// STOP on a run that would never end: the run ends after the step in progress, Gale–Shapley
// does not run, the record is complete up to there, and it stopped growing at the cycle.
TEST(RunRecordOfAStoppedRun, EndsAfterTheStepAndKeepsOnlyTheCycle)
{
    constexpr int stopAt = 20000;
    TestHost host;
    host.boxes[Box::MaxSwaps] = "0";
    host.boxes[Box::FileName] = Fixtures + "cycling_8.txt";
    host.onEvents = [](TestHost& self) {
        if (self.labels[CountLabel::OurAlgorithm] == std::to_string(stopAt))
            self.stop = true;
    };
    auto tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator = RandomGenerator::reproducible(5);
    ASSERT_EQ(runOnce(*tables, generator, host), RunOutcome::Stopped);

    const RunRecord& record = *host.record;
    EXPECT_EQ(record.end, RunEnd::Stopped);
    EXPECT_EQ(record.swapStop, SwapStop::Stopped);
    EXPECT_EQ(record.swapCount, stopAt);
    EXPECT_FALSE(record.galeShapley.has_value());
    EXPECT_FALSE(host.labels.contains(CountLabel::GaleShapley)) << "Label7 keeps what it showed";
    EXPECT_FALSE(host.stability[CountLabel::GaleShapley].has_value());
    EXPECT_NE(host.lines().back(), "Final result of GS algorithm:");
    EXPECT_FALSE(host.ending) << "the program goes on";

    ASSERT_TRUE(record.cycle.has_value());
    EXPECT_EQ(record.swaps.size(), static_cast<std::size_t>(record.cycle->start + record.cycle->period));
    EXPECT_EQ(record.current, currentMatching(*tables));
    for (const int count :
         {0, 1, record.cycle->start, record.cycle->start + record.cycle->period + 1, stopAt / 2 + 3, stopAt - 1, stopAt})
        EXPECT_EQ(record.matchingAt(count), host.matchings[static_cast<std::size_t>(count)].second) << "after swap " << count;
    EXPECT_EQ(record.swapRun().stoppedBy, SwapStop::Stopped);
}

} // namespace
} // namespace stablematch
