#include "analysis/dynamics.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace stablematch {
namespace {

constexpr std::array<DynamicsKind, 3> Kinds{DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate, DynamicsKind::BestResponse};

// Blocking pairs of a possibly partial matching (0 for single), counted pair by pair from the
// rank matrices, with nothing of the dynamics' own bookkeeping.
int bruteForceBlockingPairs(const Instance& instance, const Matching& matching)
{
    std::vector<int> husband(static_cast<std::size_t>(instance.n + 1), 0);
    for (int man = 1; man <= instance.n; ++man) {
        if (const int woman = matching[static_cast<std::size_t>(man - 1)]; woman != 0)
            husband[static_cast<std::size_t>(woman)] = man;
    }
    int count = 0;
    for (int man = 1; man <= instance.n; ++man) {
        const int wife = matching[static_cast<std::size_t>(man - 1)];
        for (int woman = 1; woman <= instance.n; ++woman) {
            const int other = husband[static_cast<std::size_t>(woman)];
            if (woman == wife)
                continue;
            const bool he = wife == 0 || instance.maleRank(man, woman) < instance.maleRank(man, wife);
            const bool she = other == 0 || instance.femaleRank(woman, man) < instance.femaleRank(woman, other);
            count += he && she ? 1 : 0;
        }
    }
    return count;
}

class DynamicsSmallTest : public ::testing::TestWithParam<testing::NamedInstance> {};

// On instances small enough to list every stable matching by trying every permutation: a
// dynamics that says it stopped stable ended on one of them, its place (men-optimal,
// women-optimal, other) is the one the list gives, and a dynamics stopped by its limit
// reports the blocking pairs there are. Roth and Vande Vate's dynamics reach a stable
// matching on every instance (with probability 1, so well within the limit here).
TEST_P(DynamicsSmallTest, EndsOnABruteForceStableMatchingInItsPlace)
{
    const Instance& instance = GetParam().instance;
    const std::vector<Matching> stable = testing::bruteForceStableMatchings(instance);
    ASSERT_FALSE(stable.empty());
    const auto sum = [&](const Matching& matching, bool men) {
        int total = 0;
        for (int man = 1; man <= instance.n; ++man) {
            const int woman = matching[static_cast<std::size_t>(man - 1)];
            total += men ? instance.maleRank(man, woman) : instance.femaleRank(woman, man);
        }
        return total;
    };
    // Each man's best stable partner gives the smallest rank sum for the men, and the other
    // way round for the women.
    const Matching menOptimal = *std::ranges::min_element(stable, {}, [&](const Matching& m) { return sum(m, true); });
    const Matching womenOptimal = *std::ranges::min_element(stable, {}, [&](const Matching& m) { return sum(m, false); });

    for (const DynamicsKind kind : Kinds) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            DynamicsOptions options;
            options.seed = seed;
            options.maxSteps = 20000;
            const DynamicsResult result = runDynamics(instance, kind, options);
            SCOPED_TRACE(dynamicsName(kind) + " seed " + std::to_string(seed));
            EXPECT_EQ(result.blockingPairs, bruteForceBlockingPairs(instance, result.matching));
            EXPECT_EQ(result.stable, result.blockingPairs == 0);
            if (kind == DynamicsKind::RothVandeVate) {
                EXPECT_EQ(result.stoppedBy, DynamicsStop::Stable);
            }
            if (result.stoppedBy != DynamicsStop::Stable) {
                EXPECT_EQ(result.steps, options.maxSteps);
                continue;
            }
            ASSERT_TRUE(std::ranges::find(stable, result.matching) != stable.end());
            const bool isMen = result.matching == menOptimal;
            const bool isWomen = result.matching == womenOptimal;
            const StablePlace expected = isMen && isWomen ? StablePlace::Only
                                         : isMen          ? StablePlace::MenOptimal
                                         : isWomen        ? StablePlace::WomenOptimal
                                                          : StablePlace::Other;
            EXPECT_EQ(stablePlace(result.matching, true, menOptimal, womenOptimal), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallInstances, DynamicsSmallTest, ::testing::ValuesIn(testing::smallInstances()),
                         [](const auto& row) { return row.param.name; });

struct LargerCase {
    const char* name;
    Instance instance;
};

// Roth and Vande Vate's theorem beyond the sizes whose permutations can be tried, among them
// the instance on which the swap method cycles; the same seed gives the same path. (Choosing
// uniformly among all blocking pairs, the paths grow long fast: from n = 20 on, some random
// instances need more than a million steps, which is why the sizes stay small.)
TEST(DynamicsTest, RothVandeVateReachesAStableMatchingOnEveryInstance)
{
    const std::vector<LargerCase> cases{
        {"random_9", testing::randomInstance(9, 1)},
        {"random_10", testing::randomInstance(10, 2)},
        {"random_12", testing::randomInstance(12, 3)},
        {"random_12b", testing::randomInstance(12, 4)},
        {"cyclic_10", testing::cyclicInstance(10)},
        {"blocks_5", testing::blockInstance(5)},
        {"cycling_8", testing::fixtureInstance("cycling_8.txt")},
    };
    for (const LargerCase& row : cases) {
        for (std::uint64_t seed : {1u, 2u}) {
            DynamicsOptions options;
            options.seed = seed;
            options.maxSteps = 10'000'000;
            const DynamicsResult result = runDynamics(row.instance, DynamicsKind::RothVandeVate, options);
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            ASSERT_EQ(result.stoppedBy, DynamicsStop::Stable); // isStable expects a perfect matching
            EXPECT_TRUE(isStable(row.instance, result.matching));
            EXPECT_EQ(result.singles, 0);
            const DynamicsResult again = runDynamics(row.instance, DynamicsKind::RothVandeVate, options);
            EXPECT_EQ(again.matching, result.matching);
            EXPECT_EQ(again.steps, result.steps);
        }
    }
}

// The limit: a run that does not reach a stable matching makes exactly maxSteps moves, and a
// run from a stable matching makes none.
TEST(DynamicsTest, LimitAndStableStart)
{
    const Instance instance = testing::randomInstance(60, 7);
    for (const DynamicsKind kind : Kinds) {
        DynamicsOptions options;
        options.maxSteps = 3;
        const DynamicsResult limited = runDynamics(instance, kind, options);
        EXPECT_EQ(limited.stoppedBy, DynamicsStop::Limit) << dynamicsName(kind);
        EXPECT_EQ(limited.steps, 3);
        options.start = testing::bruteForceStableMatchings(testing::randomInstance(5, 1)).front();
        const DynamicsResult none = runDynamics(testing::randomInstance(5, 1), kind, options);
        EXPECT_EQ(none.steps, 0);
        EXPECT_EQ(none.stoppedBy, DynamicsStop::Stable);
    }
}

// Follows the lowest blocking pair (by man, then woman) with a b-interchange, keeping every
// matching met, until one comes back: {first step of the cycle, period}, or {-1, -1} when a
// stable matching is reached.
std::pair<long long, long long> bruteForceFirstSwapCycle(const Instance& instance, Matching matching)
{
    std::map<Matching, long long> seen;
    for (long long step = 0;; ++step) {
        if (const auto found = seen.find(matching); found != seen.end())
            return {found->second, step - found->second};
        seen.emplace(matching, step);
        Matching husband(static_cast<std::size_t>(instance.n + 1), 0);
        for (int man = 1; man <= instance.n; ++man)
            husband[static_cast<std::size_t>(matching[static_cast<std::size_t>(man - 1)])] = man;
        bool moved = false;
        for (int man = 1; man <= instance.n && !moved; ++man) {
            const int wife = matching[static_cast<std::size_t>(man - 1)];
            for (int woman = 1; woman <= instance.n && !moved; ++woman) {
                const int other = husband[static_cast<std::size_t>(woman)];
                if (woman != wife && instance.maleRank(man, woman) < instance.maleRank(man, wife)
                    && instance.femaleRank(woman, man) < instance.femaleRank(woman, other)) {
                    matching[static_cast<std::size_t>(man - 1)] = woman;
                    matching[static_cast<std::size_t>(other - 1)] = wife;
                    moved = true;
                }
            }
        }
        if (!moved)
            return {-1, -1};
    }
}

// Resolving blocking pairs by b-interchanges can cycle (Knuth's observation; Tamura showed
// that from some matchings no stable matching can be reached that way at all). With the
// deterministic order the dynamics find such a cycle exactly: where it starts and its period
// agree with following the moves and keeping every matching met, on every start matching of
// small instances, cycling or not.
TEST(DynamicsTest, FirstOrderCyclesAgreeWithKeepingEveryMatching)
{
    std::vector<testing::NamedInstance> rows;
    for (const testing::NamedInstance& row : testing::smallInstances()) {
        if (row.instance.n <= 5)
            rows.push_back(row);
    }
    // Cycles in this order are rare (about one random instance in 600 at n = 4 and 5); these
    // seeds, found by search, give cycles that start at once or later, of periods 6 to 10.
    for (const auto& [n, seed] : {std::pair{4, 617u}, {5, 234u}, {5, 243u}, {5, 648u}, {5, 1034u}})
        rows.push_back({"random_" + std::to_string(n) + "_seed_" + std::to_string(seed), testing::randomInstance(n, seed)});
    int cycling = 0;
    for (const testing::NamedInstance& row : rows) {
        Matching start(static_cast<std::size_t>(row.instance.n));
        std::iota(start.begin(), start.end(), 1);
        do {
            DynamicsOptions options;
            options.order = DynamicsOrder::First;
            options.start = start;
            options.maxSteps = 0;
            const DynamicsResult result = runDynamics(row.instance, DynamicsKind::RandomSwap, options);
            const auto [cycleStart, period] = bruteForceFirstSwapCycle(row.instance, start);
            SCOPED_TRACE(row.name);
            if (period < 0) {
                EXPECT_EQ(result.stoppedBy, DynamicsStop::Stable);
                continue;
            }
            ++cycling;
            EXPECT_EQ(result.stoppedBy, DynamicsStop::Cycle);
            EXPECT_EQ(result.cycleStart, cycleStart);
            EXPECT_EQ(result.cyclePeriod, period);
        } while (std::next_permutation(start.begin(), start.end()));
    }
    EXPECT_GT(cycling, 0) << "no start matching of the table cycles: the cycle rows test nothing";
}

TEST(DynamicsTest, NamesReadBackAndBadListsAreRefused)
{
    for (const DynamicsKind kind : Kinds)
        EXPECT_EQ(readDynamicsList(dynamicsName(kind)).value(), std::vector{kind});
    EXPECT_EQ(readDynamicsList("best-response,random-swap").value(),
              (std::vector{DynamicsKind::BestResponse, DynamicsKind::RandomSwap}));
    const std::vector<std::tuple<const char*, const char*>> refused{
        {"swap",
         "--dynamics: unknown dynamics 'swap'; give one or more of random-swap, roth-vande-vate, best-response, separated by commas."},
        {"",
         "--dynamics: unknown dynamics ''; give one or more of random-swap, roth-vande-vate, best-response, separated by commas."},
        {"random-swap,",
         "--dynamics: unknown dynamics ''; give one or more of random-swap, roth-vande-vate, best-response, separated by commas."},
        {"random-swap,random-swap", "--dynamics names random-swap twice."},
    };
    for (const auto& [text, message] : refused)
        EXPECT_EQ(readDynamicsList(text).error().message, message) << text;
}

} // namespace
} // namespace stablematch
