/*
 * Tests the experiment runner and the statistics built from its results. runExperiment takes a
 * plan, a stop flag and a sink that is called for each finished trial and returns whether to go
 * on; it then reports how many trials it delivered. runAll collects what the sink receives, and
 * figuresOf strips the measured time so that two runs can be compared field by field. The tests
 * check that results come in plan order whatever the job count, that a stop or a refusing sink
 * ends delivery, that a throwing sink's exception reaches the caller, that trialSeed differs for
 * each instance, and how ExperimentStatistics summarises each size.
 */
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/summary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <tuple>

namespace stablematch {
namespace {

using Figures = std::tuple<int, int, std::uint64_t, int, std::int64_t, bool, int, bool, int>;

// Every field except the measured seconds, so that two runs of the same plan compare equal however
// long each took.
Figures withoutTime(const TrialResult& r)
{
    return {r.n, r.trial, r.seed, r.swapCount, r.steps, r.limitReached, r.blockingPairs, r.sameAsGaleShapley, r.galeShapleyCount};
}

// The sink accepts every result, so the count runExperiment returns must equal the number
// collected.
std::vector<TrialResult> runAll(const ExperimentPlan& plan, const std::atomic<bool>& stop = std::atomic<bool>{false})
{
    std::vector<TrialResult> results;
    const Expected<std::size_t> done = runExperiment(plan, stop, [&](const TrialResult& r) {
        results.push_back(r);
        return true;
    });
    // value_or(0) keeps the size comparison meaningful, without throwing, when the run failed.
    EXPECT_TRUE(done);
    EXPECT_EQ(done.value_or(0), results.size());
    return results;
}

std::vector<Figures> figuresOf(const std::vector<TrialResult>& results)
{
    std::vector<Figures> figures;
    for (const TrialResult& r : results)
        figures.push_back(withoutTime(r));
    return figures;
}

TEST(Experiment, GivesTheSameResultsInPlanOrderForEveryNumberOfJobs)
{
    // Sizes 3, 8 and 30 with 40 trials each give 3 × 40 = 120 results; the swap limit is 50, the
    // seed 7 and there is one job.
    ExperimentPlan plan{{3, 8, 30}, 40, 50, 7, 1};
    const auto single = runAll(plan);
    ASSERT_EQ(single.size(), 120u);
    // With 2 and 3 jobs the figures, order included, must match the single-job run, so neither a
    // trial's outcome nor its place may depend on thread scheduling.
    for (const int jobs : {2, 3}) {
        plan.jobs = jobs;
        EXPECT_EQ(figuresOf(runAll(plan)), figuresOf(single)) << jobs << " jobs";
    }
    // A change of seed alone must change at least one figure.
    plan.seed = 8;
    EXPECT_NE(figuresOf(runAll(plan)), figuresOf(single));
}

TEST(Experiment, RecordsWhatEachInstanceDid)
{
    // Three sizes with 50 trials each, a swap limit of 20, seed 3 and two jobs: result i belongs
    // to size sizes[i / 50] and trial i % 50, e.g. i = 73 is trial 23 of n = 8.
    const auto results = runAll({{1, 8, 40}, 50, 20, 3, 2});
    ASSERT_EQ(results.size(), 150u);
    bool someReachedTheLimit = false;
    const std::vector<int> sizes{1, 8, 40};
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TrialResult& r = results[i];
        EXPECT_EQ(r.n, sizes[i / 50]) << "plan order";
        EXPECT_EQ(r.trial, static_cast<int>(i % 50));
        EXPECT_GE(r.galeShapleyCount, r.n);
        EXPECT_GE(r.steps, 1);
        // limitReached holds exactly when the swap count stopped at the limit of 20.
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

TEST(Experiment, StopsWhenAskedOrWhenTheSinkRefuses)
{
    // A flag already set before the start means no trial is delivered, even with 100 trials at n =
    // 119 queued.
    const std::atomic<bool> stopped{true};
    EXPECT_TRUE(runAll({{119}, 100, 32767, 1, 2}, stopped).empty());

    std::size_t taken = 0;
    // ++taken < 10 first fails on the tenth call, so that tenth result counts as delivered and
    // nothing follows it.
    const Expected<std::size_t> done = runExperiment({{5}, 1000, 100, 1, 2}, std::atomic<bool>{false},
                                                     [&](const TrialResult&) { return ++taken < 10; });
    ASSERT_TRUE(done);
    EXPECT_EQ(taken, 10u) << "nothing is delivered after the sink refused";
    EXPECT_EQ(*done, 10u);
}

// A stop while instances that would run for long are in progress (the dynamics at n = 300,
// with a step limit they take tens of seconds to reach) ends them at once: the instances
// finished before are delivered and those in progress are left undone, not delivered late.
TEST(Experiment, AStopLeavesTheInstancesInProgressUndone)
{
    // Sizes 5 and 300 with two trials each on two jobs, under Roth–Vande Vate dynamics with a cap
    // of 3,000,000 steps.
    ExperimentPlan plan{{5, 300}, 2, 100, 1, 2};
    plan.dynamics = {DynamicsKind::RothVandeVate};
    plan.maxSteps = 3000000;
    std::atomic<bool> stop{false};
    std::vector<int> sizes;
    const Expected<std::size_t> done = runExperiment(plan, stop, [&](const TrialResult& r) {
        sizes.push_back(r.n);
        if (sizes.size() == 2)
            stop.store(true); // both n = 5 ones are in; those of n = 300 have begun
        return true;
    });
    ASSERT_TRUE(done);
    EXPECT_EQ(*done, 2u);
    EXPECT_EQ(sizes, (std::vector<int>{5, 5}));
}

TEST(Experiment, JoinsItsThreadsWhenTheSinkThrows)
{
    // Out of memory on the calling thread: the exception reaches the caller, which reports
    // it, instead of ending the program with threads still running.
    EXPECT_THROW(static_cast<void>(runExperiment({{40}, 100, 100, 1, 2}, std::atomic<bool>{false},
                                                 [](const TrialResult&) -> bool { throw std::bad_alloc(); })),
                 std::bad_alloc);
}

// Five sizes × (50000 + 10) trials = 250050 seeds go into a set, which drops duplicates, so any
// collision leaves the set short of the instance count.
TEST(TrialSeed, IsDifferentForEveryInstanceOfAnExperiment)
{
    // Trials past 2^24 and sizes past 255 are where packing both into 32 bits overlapped.
    std::set<std::uint64_t> seeds;
    std::size_t instances = 0;
    for (const int n : {1, 5, 119, 256, 2000}) {
        for (int trial = 0; trial < 50000; ++trial, ++instances)
            seeds.insert(trialSeed(7, n, trial));
        for (int trial = (1 << 24) - 5; trial < (1 << 24) + 5; ++trial, ++instances)
            seeds.insert(trialSeed(7, n, trial));
    }
    EXPECT_EQ(seeds.size(), instances);
    EXPECT_NE(trialSeed(7, 5, 0), trialSeed(8, 5, 0));
}

TEST(ExperimentStatistics, ComputesTheFiguresOfEachSizeFromRunningTotals)
{
    // Swaps 4, 1, 3, 2, 10 at n = 6 give a mean of 20 / 5 = 4, a median of 3 and a 95th percentile
    // of 10; one of the five reaches the limit (0.2), two have odd swaps and so one blocking pair
    // (0.4), and one matches Gale-Shapley (0.2).
    ExperimentStatistics statistics;
    for (const int swaps : {4, 1, 3, 2, 10}) { // sorted: 1 2 3 4 10
        TrialResult r;
        r.n = 6;
        r.swapCount = swaps;
        r.limitReached = swaps == 10;
        r.blockingPairs = swaps % 2;
        r.sameAsGaleShapley = swaps == 1;
        r.galeShapleyCount = 8;
        r.seconds = 0.002;
        statistics.add(r);
    }
    // Two trials at n = 2 with 0 and 3 swaps give a median of (0 + 3) / 2 = 1.5.
    TrialResult two;
    two.n = 2;
    statistics.add(two);
    two.swapCount = 3;
    statistics.add(two);
    const auto summaries = statistics.summaries();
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
    EXPECT_DOUBLE_EQ(summaries[1].medianSwaps, 1.5) << "an even count takes the middle two";
}

} // namespace
} // namespace stablematch
