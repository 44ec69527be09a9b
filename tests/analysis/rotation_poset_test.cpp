#include "analysis/matching_costs.h"
#include "analysis/rotation_poset.h"
#include "analysis/rotation_search.h"
#include "analysis/stable_enumeration.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"
#include "support/instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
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
    PreferenceLists womenFirst(instance.n, instance.female, instance.male);
    return searchRotations(womenFirst, inverseOf(matching)).rotations.empty();
}

struct SizeAndSeed {
    const char* name;
    int n;
    std::uint32_t seed;
    // The cyclic instance of size n instead of a random one: every "each man his k-th choice"
    // is stable, so n - 1 rotations take every man from the top of his list to its bottom.
    bool cyclic = false;
    // Every man has the first man's list (the women's are random): the stable matching is
    // unique, and the search reads lists far down, some to their ends.
    bool sameMenLists = false;
};

Instance instanceOf(const SizeAndSeed& row)
{
    if (row.cyclic)
        return testing::cyclicInstance(row.n);
    Instance instance = testing::randomInstance(row.n, row.seed);
    if (row.sameMenLists)
        testing::giveEveryManTheFirstMansList(instance);
    return instance;
}

class MenOptimalCheckTest : public ::testing::TestWithParam<SizeAndSeed> {};

// isMenOptimal answers as the women's rotation search does on the men-optimal and the
// women-optimal matchings, the stable matchings met first by the enumeration, and matchings
// made unstable by exchanging two men's partners.
TEST_P(MenOptimalCheckTest, AgreesWithTheWomensRotationSearch)
{
    const Instance instance = instanceOf(GetParam());
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    std::vector<Matching> matchings{poset.menOptimal, poset.womenOptimal};
    static_cast<void>(
        forEachStableMatching(poset, 0, 0, 12, [&](const EnumeratedMatching& found) { matchings.push_back(found.matching); }));
    const std::size_t step = std::max<std::size_t>(1, poset.menOptimal.size() / 12);
    for (std::size_t man = 0; man + 1 < poset.menOptimal.size(); man += step) {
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
                                           SizeAndSeed{"n500_seed3", 500, 3}, SizeAndSeed{"n1000_seed9", 1000, 9},
                                           SizeAndSeed{"cyclic_n300", 300, 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The rotations and their order as first written: the men's lists whole, and the rotation
// that removes a pair found by following the woman's moves one by one.
RotationPoset posetWithWholeLists(const Instance& instance, const Matching& menOptimal)
{
    PreferenceLists lists(instance);
    RotationSearch search = searchRotations(lists, menOptimal);
    const int n = instance.n;
    // For each woman, the rank of her partner after each rotation that moves her, in order.
    std::vector<std::vector<std::array<int, 2>>> moves(static_cast<std::size_t>(n));
    for (std::size_t r = 0; r < search.rotations.size(); ++r) {
        const auto& pairs = search.rotations[r].pairs;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const int woman = pairs[(i + 1) % pairs.size()][1];
            moves[static_cast<std::size_t>(woman - 1)].push_back({static_cast<int>(r), instance.femaleRank(woman, pairs[i][0])});
        }
    }
    const Matching firstMan = inverseOf(menOptimal);
    const auto removing = [&](int woman, int man) {
        const int rank = instance.femaleRank(woman, man);
        if (instance.femaleRank(woman, firstMan[static_cast<std::size_t>(woman - 1)]) < rank)
            return -1;
        for (const auto& [rotation, after] : moves[static_cast<std::size_t>(woman - 1)]) {
            if (after < rank)
                return rotation;
        }
        return -1;
    };
    RotationPoset poset;
    poset.predecessors.resize(search.rotations.size());
    for (int man = 1; man <= n; ++man) {
        const auto& chain = search.rotationsOfMan[static_cast<std::size_t>(man - 1)];
        const auto& partners = search.partnersOfMan[static_cast<std::size_t>(man - 1)];
        for (std::size_t j = 0; j < chain.size(); ++j) {
            auto& before = poset.predecessors[static_cast<std::size_t>(chain[j])];
            if (j > 0)
                before.push_back(chain[j - 1]);
            for (int woman = 1; woman <= n; ++woman) {
                const int rank = instance.maleRank(man, woman);
                if (rank <= instance.maleRank(man, partners[j]) || rank >= instance.maleRank(man, partners[j + 1]))
                    continue;
                if (const int remover = removing(woman, man); remover >= 0 && remover != chain[j])
                    before.push_back(remover);
            }
        }
    }
    for (auto& before : poset.predecessors) {
        std::sort(before.begin(), before.end());
        before.erase(std::unique(before.begin(), before.end()), before.end());
    }
    poset.menOptimal = menOptimal;
    poset.womenOptimal = search.womenOptimal;
    poset.rotations = std::move(search.rotations);
    poset.rotationsOfMan = std::move(search.rotationsOfMan);
    poset.partnersOfMan = std::move(search.partnersOfMan);
    return poset;
}

class RotationPosetReferenceTest : public ::testing::TestWithParam<SizeAndSeed> {};

// The windows of the men's lists (grown past their first segment for some men from n = 500 on,
// segment after segment when every man has the same list, and down to the end of every list
// on the cyclic instance) and the search for the removing rotation give the same rotations,
// in the same order, with the same predecessors as whole lists and a plain walk over each
// woman's moves.
TEST_P(RotationPosetReferenceTest, SameRotationsAndOrderAsWithWholeLists)
{
    const Instance instance = instanceOf(GetParam());
    const Matching menOptimal = galeShapleyOn(instance).matching;
    const RotationPoset poset = rotationPoset(instance, menOptimal);
    const RotationPoset expected = posetWithWholeLists(instance, menOptimal);
    EXPECT_EQ(poset.womenOptimal, expected.womenOptimal);
    ASSERT_EQ(poset.size(), expected.size());
    for (std::size_t r = 0; r < poset.rotations.size(); ++r) {
        EXPECT_EQ(poset.rotations[r].pairs, expected.rotations[r].pairs) << "rotation " << r;
        EXPECT_EQ(poset.rotations[r].menChange, expected.rotations[r].menChange) << "rotation " << r;
        EXPECT_EQ(poset.rotations[r].womenChange, expected.rotations[r].womenChange) << "rotation " << r;
    }
    EXPECT_EQ(poset.predecessors, expected.predecessors);
    EXPECT_EQ(poset.rotationsOfMan, expected.rotationsOfMan);
    EXPECT_EQ(poset.partnersOfMan, expected.partnersOfMan);
    if (GetParam().cyclic) {
        EXPECT_EQ(poset.size(), GetParam().n - 1);
    }
    if (GetParam().sameMenLists) {
        EXPECT_EQ(poset.size(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndSeeds, RotationPosetReferenceTest,
                         ::testing::Values(SizeAndSeed{"n2_seed1", 2, 1}, SizeAndSeed{"n8_seed2", 8, 2},
                                           SizeAndSeed{"n30_seed5", 30, 5}, SizeAndSeed{"n119_seed1", 119, 1},
                                           SizeAndSeed{"n119_seed4", 119, 4}, SizeAndSeed{"n500_seed3", 500, 3},
                                           SizeAndSeed{"n1000_seed9", 1000, 9}, SizeAndSeed{"n2000_seed1", 2000, 1},
                                           SizeAndSeed{"cyclic_n7", 7, 0, true}, SizeAndSeed{"cyclic_n250", 250, 0, true},
                                           SizeAndSeed{"same_lists_n600", 600, 6, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
