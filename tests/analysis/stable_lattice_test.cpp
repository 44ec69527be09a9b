#include "analysis/stable_lattice.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace stablematch {
namespace {

class StableLattices : public ::testing::TestWithParam<testing::NamedInstance> {};

// The lattice holds exactly the stable matchings a search of every permutation finds, each
// once, the men-optimal one first on layer 0 and the women-optimal one alone on the last;
// each edge adds one rotation, and the matchings it joins differ by that rotation alone.
TEST_P(StableLattices, HoldEveryStableMatchingJoinedByRotations)
{
    const Instance& instance = GetParam().instance;
    const StableLattice lattice = stableLattice(instance, 1000);
    ASSERT_TRUE(lattice.complete);

    std::set<Matching> drawn;
    for (const LatticeNode& node : lattice.nodes) {
        EXPECT_TRUE(drawn.insert(node.matching).second);
        EXPECT_EQ(node.costs, matchingCosts(instance, node.matching));
        EXPECT_EQ(matchingOf(lattice.poset, node.eliminated), node.matching);
    }
    const std::vector<Matching> all = testing::bruteForceStableMatchings(instance);
    EXPECT_EQ(drawn, std::set<Matching>(all.begin(), all.end()));
    EXPECT_EQ(lattice.nodes.front().matching, lattice.poset.menOptimal);
    EXPECT_EQ(lattice.nodes.front().rotations, 0);
    EXPECT_EQ(nodeOf(lattice, lattice.poset.womenOptimal),
              static_cast<int>(
                  std::max_element(lattice.nodes.begin(), lattice.nodes.end(),
                                   [](const LatticeNode& a, const LatticeNode& b) { return a.rotations < b.rotations; })
                  - lattice.nodes.begin()));

    std::vector<int> below(lattice.nodes.size(), 0);
    for (const LatticeEdge& edge : lattice.edges) {
        const LatticeNode& upper = lattice.nodes[static_cast<std::size_t>(edge.upper)];
        const LatticeNode& lower = lattice.nodes[static_cast<std::size_t>(edge.lower)];
        std::vector<bool> expected = upper.eliminated;
        EXPECT_FALSE(expected[static_cast<std::size_t>(edge.rotation)]);
        expected[static_cast<std::size_t>(edge.rotation)] = true;
        EXPECT_EQ(lower.eliminated, expected);
        ++below[static_cast<std::size_t>(edge.upper)];
    }
    // Only the women-optimal matching has nothing below it.
    EXPECT_EQ(std::count(below.begin(), below.end(), 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Small, StableLattices, ::testing::ValuesIn(testing::smallInstances()),
                         [](const ::testing::TestParamInfo<testing::NamedInstance>& row) { return row.param.name; });

// k independent blocks: 2^k matchings on a k-dimensional cube, k · 2^(k-1) edges; past the cap
// only the rotations are given, and none of them precedes another.
TEST(StableLattice, DrawsTheBlockCubeUpToTheCap)
{
    struct Row {
        int blocks;
        std::size_t cap;
        bool complete;
        std::size_t nodes;
        std::size_t edges;
    };
    for (const Row& row : {Row{1, 200, true, 2, 1}, Row{3, 200, true, 8, 12}, Row{7, 200, true, 128, 448},
                           Row{7, 128, true, 128, 448}, Row{7, 127, false, 0, 0}, Row{8, 200, false, 0, 0}}) {
        const StableLattice lattice = stableLattice(testing::blockInstance(row.blocks), row.cap);
        EXPECT_EQ(lattice.complete, row.complete) << row.blocks << " blocks, cap " << row.cap;
        EXPECT_EQ(lattice.nodes.size(), row.nodes) << row.blocks << " blocks, cap " << row.cap;
        EXPECT_EQ(lattice.edges.size(), row.edges) << row.blocks << " blocks, cap " << row.cap;
        EXPECT_EQ(lattice.poset.size(), row.blocks);
        EXPECT_TRUE(rotationCovers(lattice.poset).empty());
        EXPECT_EQ(rotationLayers(lattice.poset), std::vector<int>(static_cast<std::size_t>(row.blocks), 0));
    }
}

// The covering pairs generate the same order as the predecessors and none of them follows
// from two others; a rotation's layer is one more than its deepest predecessor's.
TEST(StableLattice, CoversAreTheTransitiveReductionOfTheRotationOrder)
{
    for (const testing::NamedInstance& row : testing::smallInstances()) {
        const RotationPoset poset = stableLattice(row.instance, 0).poset;
        const auto size = static_cast<std::size_t>(poset.size());
        std::vector<std::vector<bool>> order(size, std::vector<bool>(size, false));
        for (std::size_t later = 0; later < size; ++later) {
            for (const int earlier : poset.predecessors[later])
                order[static_cast<std::size_t>(earlier)][later] = true;
        }
        for (std::size_t k = 0; k < size; ++k)
            for (std::size_t i = 0; i < size; ++i)
                for (std::size_t j = 0; j < size; ++j)
                    order[i][j] = order[i][j] || (order[i][k] && order[k][j]);
        const auto covers = rotationCovers(poset);
        std::vector<std::vector<bool>> fromCovers(size, std::vector<bool>(size, false));
        for (const auto& [earlier, later] : covers) {
            fromCovers[static_cast<std::size_t>(earlier)][static_cast<std::size_t>(later)] = true;
            for (std::size_t middle = 0; middle < size; ++middle)
                EXPECT_FALSE(order[static_cast<std::size_t>(earlier)][middle] && order[middle][static_cast<std::size_t>(later)])
                    << row.name;
        }
        for (std::size_t k = 0; k < size; ++k)
            for (std::size_t i = 0; i < size; ++i)
                for (std::size_t j = 0; j < size; ++j)
                    fromCovers[i][j] = fromCovers[i][j] || (fromCovers[i][k] && fromCovers[k][j]);
        EXPECT_EQ(fromCovers, order) << row.name;

        const std::vector<int> layers = rotationLayers(poset);
        for (const auto& [earlier, later] : covers)
            EXPECT_LT(layers[static_cast<std::size_t>(earlier)], layers[static_cast<std::size_t>(later)]) << row.name;
    }
}

} // namespace
} // namespace stablematch
