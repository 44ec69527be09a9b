#include "analysis/dynamics.h"
#include "support/analysis_instances.h"
#include "support/lowest_pair_walk.h"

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

// Where the lowest-pair-first order from matching cycles, found the slow, obvious way: {first
// step of the cycle, period}, or {-1, -1} when a stable matching is reached.
std::pair<long long, long long> bruteForceFirstSwapCycle(const Instance& instance, Matching matching)
{
    const testing::LowestPairWalk walk = testing::walkLowestBlockingPairs(instance, std::move(matching));
    return {walk.cycleStart, walk.period};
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

// Follows given pairs in turn with b-interchanges, keeping every (matching, place in the
// sequence) met, until one comes back: {first step of the cycle, period}; {-1, step} when the
// pair whose turn came at that step does not block; {-2, step} when the matching is stable.
std::pair<long long, long long> bruteForceGivenCycle(const Instance& instance, Matching matching,
                                                     const std::vector<Couple>& pairs)
{
    std::map<std::pair<Matching, std::size_t>, long long> seen;
    for (long long step = 0;; ++step) {
        const std::size_t place = static_cast<std::size_t>(step) % pairs.size();
        if (const auto found = seen.find({matching, place}); found != seen.end())
            return {found->second, step - found->second};
        seen.emplace(std::pair{matching, place}, step);
        if (bruteForceBlockingPairs(instance, matching) == 0)
            return {-2, step};
        Matching husband(static_cast<std::size_t>(instance.n + 1), 0);
        for (int man = 1; man <= instance.n; ++man)
            husband[static_cast<std::size_t>(matching[static_cast<std::size_t>(man - 1)])] = man;
        const auto [man, woman] = pairs[place];
        const int wife = matching[static_cast<std::size_t>(man - 1)];
        const int other = husband[static_cast<std::size_t>(woman)];
        if (woman == wife || instance.maleRank(man, woman) > instance.maleRank(man, wife)
            || instance.femaleRank(woman, man) > instance.femaleRank(woman, other))
            return {-1, step};
        matching[static_cast<std::size_t>(man - 1)] = woman;
        matching[static_cast<std::size_t>(other - 1)] = wife;
    }
}

// Knuth's cycle of b-interchanges, as preference lists: men m1: 1 2 3, m2: 1 2 3, m3: 2 1 3;
// women w1: 3 2 1, w2: 2 3 1, w3: 1 2 3 (the fixture holds their ranks). From {m1w1, m2w2, m3w3}, the greedy
// first matching too, (m2,w1), (m3,w1), (m3,w2), (m2,w2) lead back to it.
Instance knuthInstance() { return testing::fixtureInstance("knuth_3x3.txt"); }

struct KnuthRow {
    const char* name;
    Matching start;
    DynamicsOrder order;
    std::vector<Couple> pairs;
    DynamicsStop stop;
    long long steps;
    long long cycleStart;
    long long cyclePeriod;
    Couple notBlocking;
};

TEST(DynamicsTest, KnuthsCycleAndTheGivenOrder)
{
    const Instance instance = knuthInstance();
    ASSERT_EQ(instance.n, 3);
    EXPECT_EQ(instance.maleRank(3, 2), 1);
    EXPECT_EQ(instance.femaleRank(1, 3), 1);
    EXPECT_EQ(instance.femaleRank(2, 2), 1);
    EXPECT_EQ(instance.femaleRank(2, 1), 3);
    const std::vector<Couple> knuth{{2, 1}, {3, 1}, {3, 2}, {2, 2}};
    const std::vector<KnuthRow> rows{
        // The cycle is found when the start comes back at the end of a round of the pairs.
        {"knuths_pairs_cycle_from_the_start", {1, 2, 3}, DynamicsOrder::Given, knuth, DynamicsStop::Cycle, 4, 0, 4, {0, 0}},
        // The same cycle entered one interchange later.
        {"rotated_pairs_from_the_second_matching",
         {2, 1, 3},
         DynamicsOrder::Given,
         {{3, 1}, {3, 2}, {2, 2}, {2, 1}},
         DynamicsStop::Cycle,
         4,
         0,
         4,
         {0, 0}},
        // The period is that of the matching and the place in the sequence together: a whole
        // number of rounds, here one round of eight pairs that go round Knuth's cycle twice.
        {"pairs_twice",
         {1, 2, 3},
         DynamicsOrder::Given,
         {{2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {2, 2}},
         DynamicsStop::Cycle,
         8,
         0,
         8,
         {0, 0}},
        {"greedy_start_is_knuths", {}, DynamicsOrder::Given, knuth, DynamicsStop::Cycle, 4, 0, 4, {0, 0}},
        // m1 and w1 are married: their pair cannot block.
        {"pair_not_blocking_at_once", {1, 2, 3}, DynamicsOrder::Given, {{1, 1}}, DynamicsStop::NotBlocking, 0, 0, 0, {1, 1}},
        // After (m2,w1) the two are married: the same pair cannot block again.
        {"pair_not_blocking_later",
         {1, 2, 3},
         DynamicsOrder::Given,
         {{2, 1}, {2, 1}},
         DynamicsStop::NotBlocking,
         1,
         0,
         0,
         {2, 1}},
        // The lowest blocking pair first does not cycle here: it ends stable.
        {"lowest_first_ends_stable", {1, 2, 3}, DynamicsOrder::First, {}, DynamicsStop::Stable, -1, 0, 0, {0, 0}},
    };
    for (const KnuthRow& row : rows) {
        SCOPED_TRACE(row.name);
        DynamicsOptions options;
        options.order = row.order;
        options.pairs = row.pairs;
        if (!row.start.empty())
            options.start = row.start;
        options.maxSteps = 0;
        const DynamicsResult result = runDynamics(instance, DynamicsKind::RandomSwap, options);
        EXPECT_EQ(result.stoppedBy, row.stop);
        if (row.steps >= 0) {
            EXPECT_EQ(result.steps, row.steps);
        }
        EXPECT_EQ(result.cycleStart, row.cycleStart);
        EXPECT_EQ(result.cyclePeriod, row.cyclePeriod);
        EXPECT_EQ(result.notBlocking, row.notBlocking);
        if (row.stop == DynamicsStop::Cycle) {
            EXPECT_EQ(result.matching, (row.start.empty() ? Matching{1, 2, 3} : row.start));
        }
    }
}

// Every start matching of Knuth's instance and of small instances, with sequences made of
// their blocking pairs: where a given order cycles, where it stops at a pair that does not
// block, and where it ends stable agree with following the moves and keeping every state met.
TEST(DynamicsTest, GivenOrderAgreesWithKeepingEveryState)
{
    std::vector<testing::NamedInstance> rows{{"knuth", knuthInstance()}};
    for (const testing::NamedInstance& row : testing::smallInstances()) {
        if (row.instance.n <= 4)
            rows.push_back(row);
    }
    int cycling = 0;
    for (const testing::NamedInstance& row : rows) {
        const int n = row.instance.n;
        // Sequences of two to four pairs, taken from a fixed walk over all pairs.
        std::vector<std::vector<Couple>> sequences;
        for (int k = 0; k < 12; ++k) {
            std::vector<Couple> pairs;
            for (int i = 0; i < 2 + k % 3; ++i)
                pairs.push_back({1 + (k + 2 * i) % n, 1 + (3 * k + i) % n});
            sequences.push_back(pairs);
        }
        sequences.push_back({{2, 1}, {3, 1}, {3, 2}, {2, 2}});
        Matching start(static_cast<std::size_t>(n));
        std::iota(start.begin(), start.end(), 1);
        do {
            for (std::vector<Couple> pairs : sequences) {
                std::erase_if(pairs, [n](const Couple& c) { return c[0] > n || c[1] > n; });
                if (pairs.empty())
                    continue;
                DynamicsOptions options;
                options.order = DynamicsOrder::Given;
                options.pairs = pairs;
                options.start = start;
                options.maxSteps = 0;
                const DynamicsResult result = runDynamics(row.instance, DynamicsKind::RandomSwap, options);
                const auto [first, second] = bruteForceGivenCycle(row.instance, start, pairs);
                SCOPED_TRACE(row.name + " " + orderText(DynamicsOrder::Given, pairs));
                if (first == -2) {
                    EXPECT_EQ(result.stoppedBy, DynamicsStop::Stable);
                    EXPECT_EQ(result.steps, second);
                } else if (first == -1) {
                    EXPECT_EQ(result.stoppedBy, DynamicsStop::NotBlocking);
                    EXPECT_EQ(result.steps, second);
                } else {
                    ++cycling;
                    EXPECT_EQ(result.stoppedBy, DynamicsStop::Cycle);
                    EXPECT_EQ(result.cycleStart, first);
                    EXPECT_EQ(result.cyclePeriod, second);
                }
            }
        } while (std::next_permutation(start.begin(), start.end()));
    }
    EXPECT_GT(cycling, 0) << "no sequence of the table cycles: the cycle rows test nothing";
}

TEST(DynamicsTest, OrdersAndStartsReadBackAndBadOnesAreRefused)
{
    const std::vector<std::tuple<const char*, DynamicsOrder, std::vector<Couple>>> read{
        {"random", DynamicsOrder::Random, {}},
        {"lowest", DynamicsOrder::First, {}},
        {"2:1", DynamicsOrder::Given, {{2, 1}}},
        {"2:1,3:1,3:2,2:2", DynamicsOrder::Given, {{2, 1}, {3, 1}, {3, 2}, {2, 2}}},
    };
    for (const auto& [text, order, pairs] : read) {
        const DynamicsOrderChoice choice = readDynamicsOrder(text).value();
        EXPECT_EQ(choice.order, order) << text;
        EXPECT_EQ(choice.pairs, pairs) << text;
        EXPECT_EQ(orderText(choice.order, choice.pairs), text);
    }
    const std::string pairHelp = "' is not a pair MAN:WOMAN; give random, lowest, or the blocking pairs to resolve in turn, "
                                 "such as 2:1,3:1 (man 2 and woman 1, then man 3 and woman 1).";
    for (const char* bad : {"", "first", "2", "2:", ":1", "0:1", "2:1,", "2:1:3", "-1:2", "2;1", "1234567890:1"}) {
        const Expected<DynamicsOrderChoice> choice = readDynamicsOrder(bad);
        ASSERT_FALSE(choice) << bad;
        EXPECT_TRUE(choice.error().message.starts_with("--order: '")) << choice.error().message;
        EXPECT_TRUE(choice.error().message.ends_with(pairHelp)) << choice.error().message;
    }
    const DynamicsOrderChoice given = readDynamicsOrder("2:1,3:4").value();
    EXPECT_TRUE(checkDynamicsOrder(given, 4, {DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate}));
    EXPECT_EQ(checkDynamicsOrder(given, 3, {DynamicsKind::RandomSwap}).error().message,
              "--order: the pair 3:4 names woman 4, but the instance has 3 people a side.");
    EXPECT_EQ(checkDynamicsOrder(given, 4, {DynamicsKind::BestResponse}).error().message,
              "--order: best-response chooses the woman itself, so it cannot follow given pairs; leave it out of --dynamics, "
              "or give --order lowest or random.");
    EXPECT_TRUE(checkDynamicsOrder(readDynamicsOrder("lowest").value(), 1, {DynamicsKind::BestResponse}));

    for (const DynamicsStartKind kind :
         {DynamicsStartKind::Greedy, DynamicsStartKind::MenOptimal, DynamicsStartKind::WomenOptimal})
        EXPECT_EQ(dynamicsStartKind(startName(kind)), kind);
    EXPECT_EQ(dynamicsStartKind("start.txt"), DynamicsStartKind::Given);

    const std::vector<std::tuple<const char*, Matching, std::string>> matchings{
        {"partial", {0, 3, 1}, ""},
        {"short",
         {1, 2},
         "The start matching has 2 partners, but the instance has 3 men: give the woman of each man, 0 for single."},
        {"woman_too_high", {1, 4, 2}, "The start matching gives man 2 woman 4; give a woman from 1 to 3, or 0 for single."},
        {"woman_twice", {2, 0, 2}, "The start matching gives woman 2 to man 1 and to man 3; each woman has one partner at most."},
    };
    for (const auto& [name, matching, message] : matchings) {
        const Expected<void> checked = checkMatching(matching, 3);
        EXPECT_EQ(checked ? std::string() : checked.error().message, message) << name;
    }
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
