/*
 * Checks latticeMarks, which tags nodes of a lattice from stableLattice with marks. The marks are
 * for the egalitarian, minimum-regret and sex-equal optima, for Gale–Shapley and for the swap
 * method's result, or the node nearest to it. Knuth's instance checks mark counts against known
 * values. The parameterised test recomputes each optimum from the node costs and requires each
 * mark on exactly the nodes that reach it, ties included.
 */
#include "window_model/lattice_marks.h"

#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace stablematch {
namespace {

using testing::NamedInstance;

// Knuth's 4 × 4 instance: ten stable matchings, every one of egalitarian cost 20, two of them
// with men and women at 10 each (sex-equal) and four with nobody worse off than third.
Instance knuthInstance()
{
    // Two flattened 4 × 4 preference tables of sixteen entries each, four per person, in the order
    // Instance takes them.
    return Instance{4, {1, 2, 3, 4, 2, 1, 4, 3, 3, 4, 1, 2, 4, 3, 2, 1}, {4, 3, 2, 1, 3, 4, 1, 2, 2, 1, 4, 3, 1, 2, 3, 4}};
}

// Keeps the order of the marks, so comparing with a list built in node order expects each mark's
// nodes to come in ascending order.
std::vector<int> markedNodes(const std::vector<MarkedNode>& marks, LatticeMark mark)
{
    std::vector<int> nodes;
    for (const MarkedNode& marked : marks) {
        if (marked.mark == mark)
            nodes.push_back(marked.node);
    }
    return nodes;
}

TEST(LatticeMarks, KnuthsFourByFourMarksEveryMatchingAtAnOptimum)
{
    const Instance instance = knuthInstance();
    const StableLattice lattice = stableLattice(instance, 200);
    const std::vector<MarkedNode> marks = latticeMarks(lattice, analyseInstance(instance, 100));
    ASSERT_EQ(lattice.nodes.size(), 10U);
    EXPECT_EQ(markedNodes(marks, LatticeMark::Egalitarian).size(), 10U);
    EXPECT_EQ(markedNodes(marks, LatticeMark::SexEqual).size(), 2U);
    EXPECT_EQ(markedNodes(marks, LatticeMark::MinimumRegret).size(), 4U);
}

// On every instance, each optimum's mark sits on exactly the nodes that reach its cost, the
// nearest-to-the-swap-method mark on exactly the nodes at the nearest distance, and
// Gale–Shapley's on the men-optimal node alone.
class MarksReachTheirOptimum : public ::testing::TestWithParam<NamedInstance> {};

TEST_P(MarksReachTheirOptimum, OnEveryNodeThatReachesIt)
{
    const Instance& instance = GetParam().instance;
    const StableLattice lattice = stableLattice(instance, 200);
    // Only a fully enumerated lattice makes the minimum over its nodes the true optimum.
    ASSERT_TRUE(lattice.complete);
    const InstanceAnalysis analysis = analyseInstance(instance, 5 * instance.n);
    const std::vector<MarkedNode> marks = latticeMarks(lattice, analysis);
    const auto expect = [&](LatticeMark mark, const std::function<int(const LatticeNode&)>& cost) {
        // front() needs at least one node; node 0 is also the one expected to carry Gale–Shapley's
        // mark.
        int best = cost(lattice.nodes.front());
        for (const LatticeNode& node : lattice.nodes)
            best = std::min(best, cost(node));
        std::vector<int> reaching;
        // Every node tying the minimum is expected, so on Knuth's instance all ten nodes carry the
        // egalitarian mark.
        for (std::size_t node = 0; node < lattice.nodes.size(); ++node) {
            if (cost(lattice.nodes[node]) == best)
                reaching.push_back(static_cast<int>(node));
        }
        EXPECT_EQ(markedNodes(marks, mark), reaching) << static_cast<int>(mark);
    };
    expect(LatticeMark::Egalitarian, [](const LatticeNode& node) { return node.costs.egalitarian; });
    expect(LatticeMark::MinimumRegret, [](const LatticeNode& node) { return node.costs.regret; });
    expect(LatticeMark::SexEqual, [](const LatticeNode& node) { return node.costs.sexEquality; });
    EXPECT_EQ(markedNodes(marks, LatticeMark::GaleShapley), std::vector<int>{0});
    // A stable result gets the SwapMethod mark on its own node. Otherwise NearestToSwapMethod goes
    // to the nodes whose matching differs from the final one for the fewest men; two differing men
    // cost 2.
    if (analysis.swapMethod.stable) {
        EXPECT_EQ(markedNodes(marks, LatticeMark::SwapMethod),
                  std::vector<int>{nodeOf(lattice, analysis.swapMethod.run.matching)});
    } else {
        const Matching& final = analysis.swapMethod.run.matching;
        expect(LatticeMark::NearestToSwapMethod, [&](const LatticeNode& node) {
            int differ = 0;
            for (std::size_t man = 0; man < final.size(); ++man)
                differ += node.matching[man] != final[man] ? 1 : 0;
            return differ;
        });
    }
}

// Adds Knuth's instance so that the general check also covers a lattice full of ties.
std::vector<NamedInstance> markedInstances()
{
    std::vector<NamedInstance> rows = testing::smallInstances();
    rows.push_back({"knuth_4x4", knuthInstance()});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Instances, MarksReachTheirOptimum, ::testing::ValuesIn(markedInstances()),
                         [](const ::testing::TestParamInfo<NamedInstance>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
