// The swap loop against the straightforward loop it replaced: on a table of sizes, seeds and
// limits, the loop reading the tables and the loop reading an instance make exactly the
// swaps, in the same steps, that a loop scanning the matrices makes.
#include "datafile/preference_file.h"
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"
#include "support/fixtures.h"
#include "support/instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stablematch {
namespace {

struct Step {
    int man = 0;
    int partner = 0;
    int woman = 0;
    std::int64_t step = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

struct SwapRun {
    std::vector<Step> swaps;
    std::int64_t steps = 0;
    Matching final;
    friend bool operator==(const SwapRun&, const SwapRun&) = default;
};

// The loop as first written: the woman at each rank and the man holding her are found by
// scanning the matrices and the matching, and both ranks are read from femalePref.
SwapRun straightforwardRun(PreferenceTables& tables, int maxSwaps)
{
    const int n = tables.n;
    auto& examined = tables.pairTable[1];
    auto& woman = tables.pairTable[2];
    const auto womanAtRank = [&](int man, int rank) {
        for (int k = 1; k <= n; ++k) {
            if (cell(tables.malePref, man, k) == rank)
                return k;
        }
        return 0;
    };
    const auto manOf = [&](int k) {
        for (int m = 1; m <= n; ++m) {
            if (woman[static_cast<std::size_t>(m)] == k)
                return m;
        }
        return 0;
    };
    SwapRun run;
    int swaps = 0;
    int i = n;
    for (;;) {
        const int w = woman[static_cast<std::size_t>(i)];
        bool swapped = false;
        for (int r = 1; r < cell(tables.malePref, i, w) && !swapped; ++r) {
            const int k = womanAtRank(i, r);
            const int m = manOf(k);
            if (cell(tables.femalePref, k, m) > cell(tables.femalePref, k, i)) {
                woman[static_cast<std::size_t>(i)] = k;
                woman[static_cast<std::size_t>(m)] = w;
                run.swaps.push_back({i, m, k, run.steps + 1});
                swapped = true;
            }
        }
        examined[static_cast<std::size_t>(i)] = 1;
        ++run.steps;
        if (swapped) {
            ++swaps;
            i = n;
        } else {
            int next = n;
            while (next >= 1 && examined[static_cast<std::size_t>(next)] != 0)
                --next;
            i = next >= 1 ? next : i - 1;
        }
        if (swaps == maxSwaps || i == 0)
            break;
    }
    run.final = currentMatching(tables);
    return run;
}

class RunRecorder final : public SwapObserver {
public:
    explicit RunRecorder(SwapRun& run) : m_run(run) {}
    void moved(const SwapMove& move) override { m_run.swaps.push_back({move.man, move.partner, move.woman, m_steps + 1}); }
    void swapped(const PreferenceTables&, int) override {}
    Verdict stepEnded(int) override
    {
        ++m_steps;
        return Verdict::Continue;
    }

private:
    SwapRun& m_run;
    std::int64_t m_steps = 0;
};

struct SwapCase {
    std::string name;
    int n;
    std::uint64_t seed;
    int maxSwaps;
    bool sameMenLists = false; // every man's list is the first man's
};

class SwapLoopMatchesStraightforward : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapLoopMatchesStraightforward, SwapForSwap)
{
    const SwapCase& row = GetParam();
    auto generator = RandomGenerator::reproducible(row.seed);
    Instance instance = randomInstance(row.n, generator);
    if (row.sameMenLists)
        testing::giveEveryManTheFirstMansList(instance);

    auto reference = tablesFor(instance);
    greedyInitialMatching(*reference);
    const SwapRun expected = straightforwardRun(*reference, row.maxSwaps);

    auto tables = tablesFor(instance);
    greedyInitialMatching(*tables);
    SwapRun fromTables;
    RunRecorder tableRecorder(fromTables);
    fromTables.steps = runSwapAlgorithm(*tables, row.maxSwaps, tableRecorder).steps;
    fromTables.final = currentMatching(*tables);
    EXPECT_EQ(fromTables, expected);

    auto work = swapTablesFor(instance);
    greedyInitialMatching(*work);
    SwapRun fromInstance;
    RunRecorder instanceRecorder(fromInstance);
    fromInstance.steps = runSwapAlgorithm(*work, instance, row.maxSwaps, instanceRecorder).steps;
    fromInstance.final = currentMatching(*work);
    EXPECT_EQ(fromInstance, expected);
    EXPECT_GT(expected.steps, 0);
}

// Small n keep only a rank or two of each list, so most steps take the pass over the row;
// the larger ones cycle until the limit and keep a quarter of each list. With one list for
// every man, the greedy matching gives the men ranks 1 to n, so three in four start below
// the kept ranks (n = 120 makes 437 swaps in 14794 steps, then no swap is left).
INSTANTIATE_TEST_SUITE_P(SizesSeedsLimits, SwapLoopMatchesStraightforward,
                         ::testing::Values(SwapCase{"n1", 1, 1, 100}, SwapCase{"n2_seed3", 2, 3, 100},
                                           SwapCase{"n3_seed7", 3, 7, 100}, SwapCase{"n4_seed11", 4, 11, 1000},
                                           SwapCase{"n7_seed1", 7, 1, 1000}, SwapCase{"n7_seed2", 7, 2, 1000},
                                           SwapCase{"n20_seed5", 20, 5, 3000}, SwapCase{"n50_seed1", 50, 1, 5000},
                                           SwapCase{"n119_seed9", 119, 9, 5000}, SwapCase{"n200_seed4", 200, 4, 3000},
                                           SwapCase{"n301_seed13_odd", 301, 13, 3000}, SwapCase{"n500_seed1_limit0", 500, 1, 0},
                                           SwapCase{"n500_seed2_limit1", 500, 2, 1}, SwapCase{"same_lists_n9", 9, 3, 1000, true},
                                           SwapCase{"same_lists_n120", 120, 5, 3000, true}),
                         [](const ::testing::TestParamInfo<SwapCase>& row) { return row.param.name; });

// The committed instance whose swaps cycle, through many periods.
TEST(SwapLoop, MatchesStraightforwardOnTheCyclingFixture)
{
    const auto loaded = loadPreferenceFile(testing::fixture("cycling_119.txt"));
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto reference = tablesFor(*loaded);
    greedyInitialMatching(*reference);
    const SwapRun expected = straightforwardRun(*reference, 2000);
    auto work = swapTablesFor(*loaded);
    greedyInitialMatching(*work);
    SwapRun run;
    RunRecorder recorder(run);
    run.steps = runSwapAlgorithm(*work, *loaded, 2000, recorder).steps;
    run.final = currentMatching(*work);
    EXPECT_EQ(run, expected);
    EXPECT_EQ(expected.swaps.size(), 2000U);
}

} // namespace
} // namespace stablematch
