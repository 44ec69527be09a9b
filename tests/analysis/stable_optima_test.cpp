/*
 * Compares the rotation-poset optima against a brute-force list of every stable matching on the
 * small instances. The egalitarian and minimum-regret matchings must reach the least cost seen.
 * The nearest stable matching to a target must reach the fewest men whose partner differs. Costs
 * and distances are compared rather than the matchings themselves, so any matching that ties for
 * the optimum passes.
 */
#include "analysis/stable_optima.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace stablematch {
namespace {

class StableOptimaTest : public ::testing::TestWithParam<testing::NamedInstance> {};

// Egalitarian and minimum regret are the smallest costs over every stable matching tried by
// brute force, and the matchings found are stable.
TEST_P(StableOptimaTest, OptimaMatchBruteForce)
{
    const Instance& instance = GetParam().instance;
    const std::vector<Matching> stable = testing::bruteForceStableMatchings(instance);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    // Starting at the largest int lets the first stable matching set both minima.
    int egalitarian = std::numeric_limits<int>::max();
    int regret = std::numeric_limits<int>::max();
    for (const Matching& matching : stable) {
        egalitarian = std::min(egalitarian, matchingCosts(instance, matching).egalitarian);
        regret = std::min(regret, matchingCosts(instance, matching).regret);
    }
    const Matching egalitarianMatching = egalitarianStableMatching(poset);
    const Matching regretMatching = minimumRegretStableMatching(instance, poset);
    EXPECT_TRUE(isStable(instance, egalitarianMatching));
    EXPECT_TRUE(isStable(instance, regretMatching));
    EXPECT_EQ(matchingCosts(instance, egalitarianMatching).egalitarian, egalitarian);
    EXPECT_EQ(matchingCosts(instance, regretMatching).regret, regret);
}

// The nearest stable matching to random perfect matchings: the fewest men with another
// partner over every stable matching.
TEST_P(StableOptimaTest, NearestStableMatchesBruteForce)
{
    const Instance& instance = GetParam().instance;
    const std::vector<Matching> stable = testing::bruteForceStableMatchings(instance);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    // Seeding with n gives each instance the same targets on every run. The target starts as 1..n,
    // and each random trial shuffles the previous target further.
    std::mt19937 engine(static_cast<std::uint32_t>(instance.n));
    Matching target(static_cast<std::size_t>(instance.n));
    std::iota(target.begin(), target.end(), 1);
    for (int trial = 0; trial < 6; ++trial) {
        // The stable matchings themselves (distance 0), then random ones.
        if (trial < static_cast<int>(stable.size()) && trial < 2)
            target = stable[static_cast<std::size_t>(trial)];
        else
            std::shuffle(target.begin(), target.end(), engine);
        // n + 1 exceeds any count of differing men, which is at most n.
        int fewest = instance.n + 1;
        for (const Matching& matching : stable) {
            int differing = 0;
            for (std::size_t man = 0; man < target.size(); ++man)
                differing += matching[man] != target[man] ? 1 : 0;
            fewest = std::min(fewest, differing);
        }
        const NearestStable nearest = nearestStableMatching(poset, target);
        EXPECT_EQ(nearest.distance, fewest) << "trial " << trial;
        EXPECT_TRUE(isStable(instance, nearest.matching));
    }
}

INSTANTIATE_TEST_SUITE_P(BruteForce, StableOptimaTest, ::testing::ValuesIn(testing::smallInstances()),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace stablematch
