/*
 * Tests the trace of blocking pairs that the window keeps while the swap method runs. Each test
 * builds preference tables from a fixture, or from a reproducible random instance, and gives them
 * the greedy initial matching. It starts the trace on those tables and runs the swap algorithm
 * with an observer. The observer forwards every swap to the trace and then recounts the blocking
 * pairs from scratch. The trace's matching, pairs, count and series are checked against those
 * recounts. Start is called before the run, so the series' first entry is the greedy matching's
 * count.
 */
#include "window_model/swap_trace.h"

#include "datafile/preference_file.h"
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace stablematch {
namespace {

// Feeds the trace as the window does and keeps, for every swap, what a full recount says.
class CheckingObserver final : public SwapObserver {
public:
    // The trace is held by reference, so it must outlive the observer, as it does in each test
    // here.
    explicit CheckingObserver(SwapTrace& trace) : m_trace(trace) {}

    void swapped(const PreferenceTables& tables, int swapCount) override
    {
        // The trace is fed first, so the checks below see it after it has taken in this swap.
        m_trace.swapped(tables, swapCount);
        const Matching matching = currentMatching(tables);
        // The recount uses the trace's own instance and the matching read fresh from the tables,
        // so it shares nothing the trace updates step by step.
        const std::vector<BlockingPair> recounted = blockingPairs(m_trace.instance(), matching);
        // This is pushed even when the checks are off, since the long-run test compares the
        // thinned series against these counts; counts[k] holds the count after swap k + 1.
        counts.push_back(static_cast<int>(recounted.size()));
        if (checkEverySwap) {
            EXPECT_EQ(m_trace.matching(), matching) << "swap " << swapCount;
            EXPECT_EQ(m_trace.blockingPairs(), recounted) << "swap " << swapCount;
            EXPECT_EQ(m_trace.blockingCount(), static_cast<int>(recounted.size())) << "swap " << swapCount;
        }
    }
    // The observer never asks the run to stop; how long it goes is left to the swap algorithm and
    // the limit passed to it.
    Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }

    // The long-run test turns this off and checks only the series; counts are gathered either way.
    bool checkEverySwap = true;
    std::vector<int> counts; // after swap 1, 2, …

private:
    SwapTrace& m_trace;
};

// An empty fixture name means a random instance of size n from seed 5, the same one on every run;
// for a fixture, n is ignored. Both kinds get the greedy initial matching before return, and that
// matching is what a trace's start sees.
std::unique_ptr<PreferenceTables> tablesFor(const std::string& fixture, int n = 0)
{
    auto tables = std::make_unique<PreferenceTables>();
    if (fixture.empty()) {
        auto generator = RandomGenerator::reproducible(5);
        generateRandomInstance(*tables, n, generator);
        tables->n = n;
    } else {
        const Expected<Instance> loaded = loadPreferenceFile(std::string(testing::fixturesFolder() + "/") + fixture);
        // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(loaded) << loaded.error().message;
        applyInstance(*tables, *loaded);
    }
    greedyInitialMatching(*tables);
    return tables;
}

struct TraceRun {
    std::string name;
    std::string fixture; // empty: a random instance of size n
    int n;
    int maxSwaps;
};

// gtest prints a parameter through this, so failures show the row's name.
void PrintTo(const TraceRun& row, std::ostream* out) { *out << row.name; }

class SwapTraceRuns : public ::testing::TestWithParam<TraceRun> {};

// The rows and columns a swap touches are all that change: after every swap the trace agrees
// with a full recount of the blocking pairs, and its series holds every count.
TEST_P(SwapTraceRuns, AgreesWithAFullRecountAfterEverySwap)
{
    const TraceRun& row = GetParam();
    auto tables = tablesFor(row.fixture, row.n);
    SwapTrace trace;
    trace.start(*tables);
    const Matching greedy = currentMatching(*tables);
    // Right after start, before any swap, the trace's pairs already equal a full count on the
    // greedy matching.
    EXPECT_EQ(trace.blockingPairs(), blockingPairs(instanceOf(*tables), greedy));
    CheckingObserver observer(trace);
    const SwapOutcome outcome = runSwapAlgorithm(*tables, row.maxSwaps, observer);
    EXPECT_EQ(trace.swapCount(), outcome.swapCount);
    // Under the cap there is one entry for the start plus one per swap: a run of 17 swaps leaves
    // 18 entries with stride 1.
    ASSERT_EQ(trace.series().size(), static_cast<std::size_t>(outcome.swapCount) + 1);
    EXPECT_EQ(trace.stride(), 1);
    EXPECT_EQ(trace.series()[0], static_cast<int>(blockingPairs(instanceOf(*tables), greedy).size()));
    // series[k + 1] pairs with counts[k] because series[0] is the count before any swap.
    for (std::size_t k = 0; k < observer.counts.size(); ++k)
        EXPECT_EQ(trace.series()[k + 1], observer.counts[k]) << "swap " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Instances, SwapTraceRuns,
                         ::testing::Values(TraceRun{"First4x4", "first_4x4.txt", 0, 100},
                                           TraceRun{"Second4x4", "second_4x4.txt", 0, 100},
                                           TraceRun{"Cycling8", "cycling_8.txt", 0, 300}, TraceRun{"Random40", "", 40, 2000},
                                           TraceRun{"Cycling119", "cycling_119.txt", 0, 400}, TraceRun{"OneByOne", "", 1, 10}),
                         [](const ::testing::TestParamInfo<TraceRun>& row) { return row.param.name; });

// A run that never stops must not fill the memory: past the cap every second count is let go
// of, and those kept are still the counts after swaps 0, stride, 2·stride, …
TEST(SwapTrace, LongRunsKeepEverySecondCountPastTheCap)
{
    auto tables = tablesFor("cycling_8.txt");
    SwapTrace trace;
    trace.start(*tables);
    const int first = trace.blockingCount();
    CheckingObserver observer(trace);
    observer.checkEverySwap = false;
    // The ASSERT on the swap count shows the cycling fixture really ran this far, so the series is
    // sure to cross its cap.
    const int swaps = static_cast<int>(SwapTrace::MaxSeries) + 1000;
    ASSERT_EQ(runSwapAlgorithm(*tables, swaps, observer).swapCount, swaps);
    EXPECT_EQ(trace.stride(), 2);
    EXPECT_LE(trace.series().size(), SwapTrace::MaxSeries);
    // Kept entries are the counts after swaps 0, 2, 4, …: for 10 swaps that would be six entries,
    // 10 / 2 + 1.
    EXPECT_EQ(trace.series().size(), static_cast<std::size_t>(swaps / 2 + 1));
    EXPECT_EQ(trace.series()[0], first);
    for (std::size_t i = 1; i < trace.series().size(); ++i)
        ASSERT_EQ(trace.series()[i], observer.counts[2 * i - 1]) << "entry " << i;
}

TEST(SwapTrace, StartingAgainForgetsTheEarlierRun)
{
    auto large = tablesFor("cycling_119.txt");
    SwapTrace trace;
    trace.start(*large);
    CheckingObserver observer(trace);
    // Fifty swaps on the 119-person fixture leave a longer series and a larger n for the second
    // start to forget.
    runSwapAlgorithm(*large, 50, observer);
    auto small = tablesFor("first_4x4.txt");
    trace.start(*small);
    EXPECT_EQ(trace.n(), 4);
    EXPECT_EQ(trace.swapCount(), 0);
    EXPECT_EQ(trace.series().size(), 1u);
    EXPECT_EQ(trace.blockingPairs(), blockingPairs(instanceOf(*small), currentMatching(*small)));
    trace.clear();
    EXPECT_TRUE(trace.isEmpty());
}

} // namespace
} // namespace stablematch
