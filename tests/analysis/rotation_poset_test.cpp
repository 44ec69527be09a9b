#include "analysis/matching_costs.h"
#include "analysis/rotation_poset.h"
#include "analysis/rotation_search.h"
#include "analysis/stable_enumeration.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <set>

namespace stablematch {
namespace {

class RotationPosetTest : public ::testing::TestWithParam<testing::NamedInstance> {};

// The closed sets of the rotations give exactly the stable matchings found by trying every
// permutation, each once; each maps back to its own closed set.
TEST_P(RotationPosetTest, ClosedSetsAreExactlyTheStableMatchings)
{
    const Instance& instance = GetParam().instance;
    const std::vector<Matching> expected = testing::bruteForceStableMatchings(instance);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);

    std::vector<Matching> enumerated;
    const EnumerationCount counted = forEachStableMatching(poset, 0, 0, 1'000'000, [&](const EnumeratedMatching& found) {
        enumerated.push_back(found.matching);
    });
    EXPECT_TRUE(counted.complete);
    EXPECT_EQ(counted.count, expected.size());
    EXPECT_EQ(std::set<Matching>(enumerated.begin(), enumerated.end()), std::set<Matching>(expected.begin(), expected.end()));
    EXPECT_EQ(enumerated.size(), expected.size()) << "some matching was visited twice";

    for (const Matching& matching : expected) {
        const auto eliminated = closedSetOf(poset, matching);
        ASSERT_TRUE(eliminated.has_value());
        EXPECT_EQ(matchingOf(poset, *eliminated), matching);
    }
}

// The men-optimal matching gives every man his best stable partner and the women-optimal one
// every woman hers; isMenOptimal accepts the first and nothing else.
TEST_P(RotationPosetTest, EndsAreTheOptimalMatchings)
{
    const Instance& instance = GetParam().instance;
    const std::vector<Matching> stable = testing::bruteForceStableMatchings(instance);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    for (int man = 1; man <= instance.n; ++man) {
        int best = instance.n + 1;
        int worst = 0;
        for (const Matching& matching : stable) {
            const int rank = instance.maleRank(man, matching[static_cast<std::size_t>(man - 1)]);
            best = std::min(best, rank);
            worst = std::max(worst, rank);
        }
        EXPECT_EQ(instance.maleRank(man, poset.menOptimal[static_cast<std::size_t>(man - 1)]), best);
        EXPECT_EQ(instance.maleRank(man, poset.womenOptimal[static_cast<std::size_t>(man - 1)]), worst);
    }
    for (const Matching& matching : stable)
        EXPECT_EQ(isMenOptimal(instance, matching), matching == poset.menOptimal);
}

INSTANTIATE_TEST_SUITE_P(BruteForce, RotationPosetTest, ::testing::ValuesIn(testing::smallInstances()),
                         [](const auto& row) { return row.param.name; });

TEST(RotationPoset, UnstableMatchingHasNoClosedSetAndIsNotMenOptimal)
{
    const Instance instance = testing::fixtureInstance("cycling_8.txt");
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    Matching swapped = poset.menOptimal;
    std::swap(swapped[0], swapped[1]);
    ASSERT_FALSE(isStable(instance, swapped));
    EXPECT_FALSE(closedSetOf(poset, swapped).has_value());
    EXPECT_FALSE(isMenOptimal(instance, swapped));
}

// Random n = 119: the walk ends on Gale–Shapley's women-optimal matching (women proposing),
// and every rotation's predecessors are numbered before it.
TEST(RotationPoset, LargeInstancesEndOnTheWomenOptimalMatching)
{
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        const Instance instance = testing::randomInstance(119, seed);
        const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
        EXPECT_EQ(poset.womenOptimal, inverseOf(galeShapleyOn(transposed(instance)).matching)) << "seed " << seed;
        EXPECT_TRUE(isMenOptimal(instance, poset.menOptimal));
        for (int r = 0; r < poset.size(); ++r) {
            for (const int before : poset.predecessors[static_cast<std::size_t>(r)])
                EXPECT_LT(before, r);
        }
    }
}

// The check as first written: stable, and the rotation search run from the women's side
// finds nothing to eliminate.
bool menOptimalByWomensSearch(const Instance& instance, const Matching& matching)
{
    if (!isStable(instance, matching))
        return false;
    const PreferenceLists womenFirst(instance.n, instance.female, instance.male);
    return searchRotations(womenFirst, inverseOf(matching)).rotations.empty();
}

struct SizeAndSeed {
    const char* name;
    int n;
    std::uint32_t seed;
};

class MenOptimalCheckTest : public ::testing::TestWithParam<SizeAndSeed> {};

// isMenOptimal answers as the women's rotation search does on the men-optimal and the
// women-optimal matchings, the stable matchings met first by the enumeration, and matchings
// made unstable by exchanging two men's partners.
TEST_P(MenOptimalCheckTest, AgreesWithTheWomensRotationSearch)
{
    const Instance instance = testing::randomInstance(GetParam().n, GetParam().seed);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    std::vector<Matching> matchings{poset.menOptimal, poset.womenOptimal};
    static_cast<void>(
        forEachStableMatching(poset, 0, 0, 40, [&](const EnumeratedMatching& found) { matchings.push_back(found.matching); }));
    for (std::size_t man = 0; man + 1 < poset.menOptimal.size(); man += 3) {
        Matching swapped = man % 2 == 0 ? poset.menOptimal : poset.womenOptimal;
        std::swap(swapped[man], swapped[man + 1]);
        matchings.push_back(swapped);
    }
    int menOptimal = 0;
    for (const Matching& matching : matchings) {
        const bool expected = menOptimalByWomensSearch(instance, matching);
        EXPECT_EQ(isMenOptimal(instance, matching), expected);
        menOptimal += expected ? 1 : 0;
    }
    EXPECT_TRUE(isMenOptimal(instance, poset.menOptimal));
    EXPECT_GE(menOptimal, 2) << "the men-optimal matching is met twice, first and by the enumeration";
}

INSTANTIATE_TEST_SUITE_P(SizesAndSeeds, MenOptimalCheckTest,
                         ::testing::Values(SizeAndSeed{"n2_seed1", 2, 1}, SizeAndSeed{"n3_seed7", 3, 7},
                                           SizeAndSeed{"n8_seed2", 8, 2}, SizeAndSeed{"n30_seed5", 30, 5},
                                           SizeAndSeed{"n119_seed1", 119, 1}, SizeAndSeed{"n119_seed4", 119, 4},
                                           SizeAndSeed{"n500_seed3", 500, 3}, SizeAndSeed{"n1000_seed9", 1000, 9}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
