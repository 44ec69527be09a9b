#include "analysis/instance_analysis.h"
#include "analysis/rotation_poset.h"
#include "analysis/stable_enumeration.h"
#include "engine/instance.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct AnalysisRow {
    std::string name;
    Instance instance;
    int maxSwaps;
};

void PrintTo(const AnalysisRow& row, std::ostream* out) { *out << row.name; }

std::vector<AnalysisRow> analysisRows()
{
    std::vector<AnalysisRow> rows{
        {"cycling_8_limit_32767", testing::fixtureInstance("cycling_8.txt"), 32767},
        {"cycling_8_never_stops", testing::fixtureInstance("cycling_8.txt"), 0},
        {"cycling_119_limit_100", testing::fixtureInstance("cycling_119.txt"), 100},
        {"first_4x4", testing::fixtureInstance("first_4x4.txt"), 32767},
        {"cyclic_12", testing::cyclicInstance(12), 32767},
    };
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
        rows.push_back({"random_40_seed_" + std::to_string(seed), testing::randomInstance(40, seed), 32767});
    return rows;
}

class InstanceAnalysisTest : public ::testing::TestWithParam<AnalysisRow> {};

// The parts agree with each other: Gale-Shapley's matching is the men-optimal one, the
// optima are no worse than any stable matching enumerated, and the swap method's matching is
// placed in the lattice (stable) or next to its nearest stable matching (not stable).
TEST_P(InstanceAnalysisTest, PartsAgree)
{
    const Instance& instance = GetParam().instance;
    const InstanceAnalysis analysis = analyseInstance(instance, GetParam().maxSwaps);
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    EXPECT_EQ(analysis.n, instance.n);
    EXPECT_TRUE(analysis.galeShapley.isMenOptimal);
    EXPECT_EQ(analysis.galeShapley.matching, stable.menOptimal.matching);
    EXPECT_TRUE(stable.complete);

    const RotationPoset poset = rotationPoset(instance, stable.menOptimal.matching);
    std::optional<int> swapDepth;
    forEachStableMatching(poset, 0, 0, 100000, [&](const EnumeratedMatching& found) {
        const MatchingCosts costs = matchingCosts(instance, found.matching);
        EXPECT_LE(stable.egalitarian.costs.egalitarian, costs.egalitarian);
        EXPECT_LE(stable.minimumRegret.costs.regret, costs.regret);
        EXPECT_LE(stable.sexEqual.costs.sexEquality, costs.sexEquality);
        if (found.matching == analysis.swapMethod.run.matching)
            swapDepth = found.rotations;
    });

    const SwapMethodAnalysis& swap = analysis.swapMethod;
    EXPECT_EQ(swap.costs, matchingCosts(instance, swap.run.matching));
    EXPECT_EQ(swap.stable, swap.blockingPairs.empty());
    EXPECT_EQ(swap.stable, swapDepth.has_value());
    EXPECT_EQ(swap.rotationsFromMenOptimal, swapDepth);
    ASSERT_EQ(swap.nearestStable.has_value(), !swap.stable);
    if (swap.nearestStable) {
        EXPECT_TRUE(isStable(instance, swap.nearestStable->matching));
        EXPECT_GE(swap.nearestStableDistance, 2); // a single man cannot differ in a perfect matching
    }
}

INSTANTIATE_TEST_SUITE_P(Instances, InstanceAnalysisTest, ::testing::ValuesIn(analysisRows()),
                         [](const auto& row) { return row.param.name; });

TEST(InstanceAnalysis, CycleAndLimitReachTheReport)
{
    const InstanceAnalysis capped = analyseInstance(testing::fixtureInstance("cycling_8.txt"), 32767);
    EXPECT_EQ(capped.swapMethod.run.stoppedBy, SwapStop::Limit);
    EXPECT_EQ(capped.swapMethod.run.swaps, 32767);
    ASSERT_TRUE(capped.swapMethod.run.cycle);
    EXPECT_EQ(capped.swapMethod.run.cycle->start, 10);

    const InstanceAnalysis endless = analyseInstance(testing::fixtureInstance("cycling_8.txt"), -5);
    EXPECT_EQ(endless.swapMethod.run.stoppedBy, SwapStop::Never);
}

// Past the cap the count is a lower bound, while the egalitarian and minimum-regret optima
// stay exact: 20 independent blocks have 2^20 stable matchings, all of egalitarian cost 6
// per block and regret 2.
TEST(InstanceAnalysis, OptimaStayExactPastTheCap)
{
    const InstanceAnalysis analysis = analyseInstance(testing::blockInstance(20), 32767, AnalysisOptions{1000});
    EXPECT_EQ(analysis.stableMatchings.count, 1000u);
    EXPECT_FALSE(analysis.stableMatchings.complete);
    EXPECT_EQ(analysis.stableMatchings.rotations, 20);
    EXPECT_EQ(analysis.stableMatchings.egalitarian.costs.egalitarian, 120);
    EXPECT_EQ(analysis.stableMatchings.minimumRegret.costs.regret, 2);
    EXPECT_TRUE(isStable(testing::blockInstance(20), analysis.stableMatchings.sexEqual.matching));
}

} // namespace
} // namespace stablematch
