/*
 * Exercises forEachStableMatching on rotation posets built from the Gale–Shapley men-optimal
 * matching. The tests cover how many matchings it visits under a cap, whether it reports
 * finishing, the running rank sums it hands each visit, and how a stop token ends it. Block
 * instances give a known count of 2^k to test the cap against. Larger instances are checked only
 * for stability and for no matching being visited twice.
 */
#include "analysis/stable_enumeration.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace stablematch {
namespace {

struct Visited {
    EnumerationCount counted;
    std::vector<Matching> matchings;
};

// Collects every visited matching, up to cap. The start sums passed in are the men-optimal
// matching's own, since the enumeration begins there and the callback compares the sums it reports
// against costs computed afresh.
Visited enumerate(const Instance& instance, std::size_t cap)
{
    const Matching menOptimal = galeShapleyOn(instance).matching;
    const RotationPoset poset = rotationPoset(instance, menOptimal);
    const MatchingCosts start = matchingCosts(instance, menOptimal);
    Visited visited;
    visited.counted = forEachStableMatching(poset, start.men, start.women, cap, [&](const EnumeratedMatching& found) {
        // The rank sums kept along the way are the matching's own.
        const MatchingCosts costs = matchingCosts(instance, found.matching);
        EXPECT_EQ(found.menRankSum, costs.men);
        EXPECT_EQ(found.womenRankSum, costs.women);
        visited.matchings.push_back(found.matching);
    });
    return visited;
}

// One case: the number of independent blocks, the cap, and the count and completeness expected
// back.
struct BlockRow {
    const char* name;
    int blocks;
    std::size_t cap;
    std::size_t count;
    bool complete;
};

void PrintTo(const BlockRow& row, std::ostream* out) { *out << row.name; }

class BlockLatticeTest : public ::testing::TestWithParam<BlockRow> {};

// k independent blocks: 2^k stable matchings, k rotations with no order between them.
TEST_P(BlockLatticeTest, CountsUpToTheCap)
{
    const Instance instance = testing::blockInstance(GetParam().blocks);
    const RotationPoset poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    EXPECT_EQ(poset.size(), GetParam().blocks);
    for (const auto& before : poset.predecessors)
        EXPECT_TRUE(before.empty());

    const Visited visited = enumerate(instance, GetParam().cap);
    EXPECT_EQ(visited.counted.count, GetParam().count);
    EXPECT_EQ(visited.counted.complete, GetParam().complete);
    EXPECT_EQ(visited.matchings.size(), GetParam().count);
    // A set size equal to the list size means no matching was visited twice.
    EXPECT_EQ(std::set<Matching>(visited.matchings.begin(), visited.matchings.end()).size(), visited.matchings.size());
    if (!visited.matchings.empty()) {
        EXPECT_EQ(visited.matchings.front(), poset.menOptimal);
    }
}

// With 4 blocks there are 16 matchings, so a cap of 16 visits all of them and reports complete,
// while a cap of 15 stops one short and does not. 2^40 far exceeds the 100000 cap.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockLatticeTest,
                         ::testing::Values(BlockRow{"one_block", 1, 100, 2, true}, BlockRow{"ten_blocks", 10, 100000, 1024, true},
                                           BlockRow{"cap_equal_to_count", 4, 16, 16, true},
                                           BlockRow{"cap_one_short", 4, 15, 15, false}, BlockRow{"cap_zero", 2, 0, 0, false},
                                           BlockRow{"forty_blocks_capped", 40, 100000, 100000, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A stop requested while a matching is visited ends the enumeration there, as a signal then
// would: that many were counted, and the count is a lower bound unless it was the last one.
TEST(StableEnumeration, StopEndsItAtTheMatchingInProgress)
{
    const Instance instance = testing::blockInstance(10);
    const Matching menOptimal = galeShapleyOn(instance).matching;
    const RotationPoset poset = rotationPoset(instance, menOptimal);
    for (const std::size_t at : {std::size_t{1}, std::size_t{100}, std::size_t{1024}}) {
        SCOPED_TRACE(at);
        std::atomic<bool> flag{false};
        std::size_t visits = 0;
        // The callback raises the flag on visit number at, and the expected count equals at. So
        // the visit during which the stop came is counted, and only at = 1024, the last of 2^10,
        // reports complete.
        const EnumerationCount counted = forEachStableMatching(
            poset, 0, 0, 100000,
            [&](const EnumeratedMatching&) {
                if (++visits == at)
                    flag.store(true);
            },
            StopToken(flag));
        EXPECT_EQ(counted.count, at);
        EXPECT_EQ(visits, at);
        EXPECT_EQ(counted.complete, at == 1024);
    }
}

// Larger instances, where no brute force reaches: every matching visited is stable, none twice.
TEST(StableEnumeration, LargeInstancesGiveDistinctStableMatchings)
{
    // A fixture file, the cyclic instance and four random ones, all too large for the permutation
    // search.
    std::vector<testing::NamedInstance> rows{{"cycling_119", testing::fixtureInstance("cycling_119.txt")},
                                             {"cyclic_40", testing::cyclicInstance(40)}};
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        rows.push_back({"random_119_seed_" + std::to_string(seed), testing::randomInstance(119, seed)});
    for (const auto& [name, instance] : rows) {
        SCOPED_TRACE(name);
        // Each of these instances is expected to finish under the 100000 cap.
        const Visited visited = enumerate(instance, 100000);
        EXPECT_TRUE(visited.counted.complete);
        EXPECT_GE(visited.counted.count, 1u);
        EXPECT_EQ(std::set<Matching>(visited.matchings.begin(), visited.matchings.end()).size(), visited.matchings.size());
        for (const Matching& matching : visited.matchings)
            ASSERT_TRUE(isStable(instance, matching));
    }
}

} // namespace
} // namespace stablematch
