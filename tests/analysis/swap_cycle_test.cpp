#include "analysis/swap_cycle.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"
#include "engine/swap_algorithm.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <optional>

namespace stablematch {
namespace {

// Keeps every post-swap matching and whether every man had been examined by then.
class CollectingObserver final : public SwapObserver {
public:
    std::vector<Matching> matchings; // [k - 1]: right after swap k
    std::vector<bool> allExamined;

    void swapped(const PreferenceTables& tables, int /*swapCount*/) override
    {
        matchings.push_back(currentMatching(tables));
        bool all = true;
        for (int man = 1; man <= tables.n; ++man)
            all = all && isExamined(tables, man);
        allExamined.push_back(all);
    }
    Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }
};

// Requests the stop during swap `at`, as a signal arriving then would.
class StoppingObserver final : public SwapObserver {
public:
    StoppingObserver(std::atomic<bool>& flag, int at) : m_flag(flag), m_at(at) {}

    void swapped(const PreferenceTables& /*tables*/, int swapCount) override
    {
        if (swapCount == m_at)
            m_flag.store(true);
    }
    Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }

private:
    std::atomic<bool>& m_flag;
    int m_at;
};

struct FullRun {
    std::unique_ptr<PreferenceTables> tables;
    SwapOutcome outcome;
    CollectingObserver observer;
};

// The engine's own loop, run to the end, as a RUN does it.
FullRun fullRun(const Instance& instance, int maxSwaps)
{
    FullRun run{tablesFor(instance), {}, {}};
    greedyInitialMatching(*run.tables);
    run.outcome = runSwapAlgorithm(*run.tables, maxSwaps, run.observer);
    return run;
}

struct InstanceRow {
    const char* name;
    Instance instance;
    std::optional<SwapCycle> cycle; // start and period; periodSteps is not compared
};

void PrintTo(const InstanceRow& row, std::ostream* out) { *out << row.name; }

std::vector<InstanceRow> instanceRows()
{
    std::vector<InstanceRow> rows{
        {"cycling_8", testing::fixtureInstance("cycling_8.txt"), SwapCycle{10, 10, 0}},
        {"cycling_119", testing::fixtureInstance("cycling_119.txt"), SwapCycle{262, 100, 0}},
        {"first_4x4", testing::fixtureInstance("first_4x4.txt"), std::nullopt},
        {"second_4x4", testing::fixtureInstance("second_4x4.txt"), std::nullopt},
        {"random_20_seed_1", testing::randomInstance(20, 1), std::nullopt},
        {"random_20_seed_2", testing::randomInstance(20, 2), std::nullopt},
        {"random_119_seed_1", testing::randomInstance(119, 1), std::nullopt},
        {"random_60_seed_4", testing::randomInstance(60, 4), SwapCycle{168, 50, 0}},
        {"random_119_seed_5", testing::randomInstance(119, 5), SwapCycle{218, 52, 0}},
        {"random_119_seed_7", testing::randomInstance(119, 7), SwapCycle{4825, 170, 0}},
        {"random_119_seed_8", testing::randomInstance(119, 8), SwapCycle{170, 14, 0}},
    };
    return rows;
}

std::vector<InstanceRow> cyclingRows()
{
    std::vector<InstanceRow> rows = instanceRows();
    std::erase_if(rows, [](const InstanceRow& row) { return !row.cycle; });
    return rows;
}

std::vector<InstanceRow> endingRows()
{
    std::vector<InstanceRow> rows = instanceRows();
    std::erase_if(rows, [](const InstanceRow& row) { return row.cycle.has_value(); });
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<InstanceRow>& row) { return row.param.name; }

class SwapLimitTest : public ::testing::TestWithParam<InstanceRow> {};
class SwapCycleTest : public ::testing::TestWithParam<InstanceRow> {};
class SwapEndTest : public ::testing::TestWithParam<InstanceRow> {};

std::vector<int> limitsAround(const SwapRunResult& unlimited)
{
    std::vector<int> limits{-1, 0, 1, 2, 32767};
    if (unlimited.cycle) {
        const int s = unlimited.cycle->start;
        const int p = unlimited.cycle->period;
        for (const int limit : {s - 1, s, s + 1, s + p - 1, s + p, s + p + 1, s + 3 * p + 2})
            limits.push_back(limit);
    } else {
        for (const int limit : {unlimited.swaps / 2, unlimited.swaps, unlimited.swaps + 1})
            limits.push_back(limit);
    }
    return limits;
}

// Every limit around the cycle's start, at 32767 and the never-stopping ones, against the
// engine's full run; and the same run finished in place leaves the same tables.
TEST_P(SwapLimitTest, MatchesTheFullRunAtEveryLimit)
{
    const Instance& instance = GetParam().instance;
    const SwapRunResult unlimited = runSwapMethod(instance, -1);
    ASSERT_EQ(unlimited.cycle.has_value(), GetParam().cycle.has_value());
    if (unlimited.cycle) {
        EXPECT_EQ(unlimited.cycle->start, GetParam().cycle->start);
        EXPECT_EQ(unlimited.cycle->period, GetParam().cycle->period);
    }

    for (const int limit : limitsAround(unlimited)) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const SwapRunResult jumped = runSwapMethod(instance, limit);
        EXPECT_EQ(jumped.cycle.has_value(), GetParam().cycle.has_value());
        auto inPlace = tablesFor(instance);
        greedyInitialMatching(*inPlace);
        const SwapRunResult finished = finishSwapRun(*inPlace, limit);

        if (jumped.stoppedBy == SwapStop::Never) {
            ASSERT_TRUE(unlimited.cycle);
            EXPECT_LE(limit, 0);
            EXPECT_EQ(jumped.swaps, unlimited.cycle->start);
            EXPECT_EQ(finished.stoppedBy, SwapStop::Never);
            EXPECT_EQ(currentMatching(*inPlace), jumped.matching);
            continue;
        }
        const FullRun full = fullRun(instance, limit);
        const Matching fullMatching = currentMatching(*full.tables);
        for (const SwapRunResult* result : {&jumped, &finished}) {
            EXPECT_EQ(result->matching, fullMatching);
            EXPECT_EQ(result->swaps, full.outcome.swapCount);
            EXPECT_EQ(result->steps, full.outcome.steps);
            EXPECT_EQ(result->stoppedBy, full.outcome.swapCount == limit ? SwapStop::Limit : SwapStop::NoSwapLeft);
        }
        EXPECT_EQ(currentMatching(*inPlace), fullMatching);
        for (int man = 1; man <= instance.n; ++man)
            EXPECT_EQ(isExamined(*inPlace, man), isExamined(*full.tables, man)) << "man " << man;
    }
}

// The reported start is the first post-swap matching, once everyone has been examined, that
// comes back, and the period is the first return: checked by comparing whole matchings.
TEST_P(SwapCycleTest, CycleIsTheFirstRecurrence)
{
    const SwapRunResult unlimited = runSwapMethod(GetParam().instance, -1);
    ASSERT_TRUE(unlimited.cycle);
    const SwapCycle cycle = *unlimited.cycle;
    const FullRun full = fullRun(GetParam().instance, cycle.start + 2 * cycle.period);
    const auto& seen = full.observer.matchings;
    const auto at = [&](int count) { return seen[static_cast<std::size_t>(count - 1)]; };

    std::map<Matching, int> first;
    int recurring = 0;
    for (int count = 1; count <= static_cast<int>(seen.size()) && recurring == 0; ++count) {
        if (!full.observer.allExamined[static_cast<std::size_t>(count - 1)])
            continue;
        const auto [it, fresh] = first.emplace(at(count), count);
        if (!fresh)
            recurring = it->second;
        else if (count == static_cast<int>(seen.size()))
            FAIL() << "no matching recurred";
    }
    EXPECT_EQ(cycle.start, recurring);
    EXPECT_EQ(at(cycle.start + cycle.period), at(cycle.start));
    for (int j = 1; j < cycle.period; ++j)
        EXPECT_NE(at(cycle.start + j), at(cycle.start)) << "returns after " << j << " swaps";
}

// Limits far beyond any run that could be made: one period earlier stops on the same matching,
// one period's steps sooner.
TEST_P(SwapCycleTest, LargestLimitsFollowThePeriod)
{
    const SwapRunResult unlimited = runSwapMethod(GetParam().instance, -1);
    ASSERT_TRUE(unlimited.cycle);
    const int largest = std::numeric_limits<int>::max();
    const SwapRunResult last = runSwapMethod(GetParam().instance, largest);
    const SwapRunResult earlier = runSwapMethod(GetParam().instance, largest - unlimited.cycle->period);
    EXPECT_EQ(last.stoppedBy, SwapStop::Limit);
    EXPECT_EQ(last.swaps, largest);
    EXPECT_EQ(last.matching, earlier.matching);
    EXPECT_EQ(last.steps - earlier.steps, unlimited.cycle->periodSteps);
    EXPECT_GT(last.steps, std::int64_t{largest});
}

// The search for the cycle past the limit stops at its bound: one swap short of the cycle's
// first return it says so and finds no cycle, while the run's final state stays what it is;
// at the return itself it finds the cycle the unbounded search finds. A limit past the bound
// is searched to the limit, and a limit of 0 or below (which needs the cycle) has no bound.
TEST_P(SwapCycleTest, SearchStopsAtItsBound)
{
    const Instance& instance = GetParam().instance;
    const SwapRunResult unlimited = runSwapMethod(instance, -1);
    ASSERT_TRUE(unlimited.cycle);
    const int returns = unlimited.cycle->start + unlimited.cycle->period; // the swap that closes it
    const int limit = std::min(5, returns - 1);

    const SwapRunResult exact = runSwapMethod(instance, limit);
    const SwapRunResult cut = runSwapMethod(instance, limit, returns - 1);
    EXPECT_EQ(cut.cycleSearchReached, std::optional<int>(returns - 1));
    EXPECT_FALSE(cut.cycle);
    EXPECT_EQ(cut.matching, exact.matching);
    EXPECT_EQ(cut.swaps, exact.swaps);
    EXPECT_EQ(cut.steps, exact.steps);
    EXPECT_EQ(cut.stoppedBy, exact.stoppedBy);

    for (const SwapRunResult& found : {runSwapMethod(instance, limit, returns), runSwapMethod(instance, returns, 1),
                                       runSwapMethod(instance, 0, 1), runSwapMethod(instance, -1, 1)}) {
        EXPECT_FALSE(found.cycleSearchReached);
        ASSERT_TRUE(found.cycle);
        EXPECT_EQ(found.cycle->start, unlimited.cycle->start);
        EXPECT_EQ(found.cycle->period, unlimited.cycle->period);
    }
    EXPECT_EQ(exact.cycle->start, unlimited.cycle->start) << "the default bound is not reached at these sizes";
    EXPECT_FALSE(exact.cycleSearchReached);
}

// A stop requested during the step of swap k ends the loop right after that step, where a
// limit of k would have ended it; one requested during the step that reaches the limit leaves
// the limit's outcome; one requested before the loop makes no step.
TEST_P(SwapCycleTest, StopEndsTheLoopAfterTheStepInProgress)
{
    const Instance& instance = GetParam().instance;
    constexpr int limit = 40; // these instances cycle, so the limit is reached
    for (const int at : {0, 1, 7, limit}) {
        SCOPED_TRACE(at);
        std::atomic<bool> flag{at == 0};
        StoppingObserver observer(flag, at);
        auto tables = tablesFor(instance);
        greedyInitialMatching(*tables);
        const Matching greedy = currentMatching(*tables);
        const SwapOutcome outcome = runSwapAlgorithm(*tables, limit, observer, StopToken(flag));
        EXPECT_EQ(outcome.stopped, at < limit);
        EXPECT_EQ(outcome.swapCount, at);
        if (at == 0) {
            EXPECT_EQ(outcome.steps, 0);
            EXPECT_EQ(currentMatching(*tables), greedy);
            continue;
        }
        const FullRun limited = fullRun(instance, at);
        EXPECT_EQ(outcome.steps, limited.outcome.steps);
        EXPECT_EQ(currentMatching(*tables), currentMatching(*limited.tables));
    }
}

// A run that ends by itself after S swaps: a bound of S cannot tell (the loop has not ended
// when swap S is made), a bound of S + 1 sees the end and reports no cycle, exactly.
TEST_P(SwapEndTest, SearchBoundAndARunThatEnds)
{
    const Instance& instance = GetParam().instance;
    const SwapRunResult unlimited = runSwapMethod(instance, -1);
    ASSERT_FALSE(unlimited.cycle);
    const int made = unlimited.swaps;
    const SwapRunResult seen = runSwapMethod(instance, 1, made + 1);
    EXPECT_FALSE(seen.cycleSearchReached);
    EXPECT_FALSE(seen.cycle);
    if (made >= 1) {
        EXPECT_EQ(runSwapMethod(instance, 1, made).cycleSearchReached, std::optional<int>(made));
    }
}

INSTANTIATE_TEST_SUITE_P(Instances, SwapLimitTest, ::testing::ValuesIn(instanceRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Instances, SwapCycleTest, ::testing::ValuesIn(cyclingRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Instances, SwapEndTest, ::testing::ValuesIn(endingRows()), rowName);

} // namespace
} // namespace stablematch
