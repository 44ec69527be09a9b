// Finishing a cycling instance from its cycle must give exactly what running every swap
// gives: swaps, steps, cycle, final matching and all that follows from it.
#include "experiment/trial.h"

#include "analysis/instance_analysis.h"
#include "engine/instance.h"
#include "experiment/model_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>

namespace stablematch {
namespace {

struct SwapRunCase {
    const char* name;
    int n;
    int maxSwaps;
    PreferenceModel model;
};

void PrintTo(const SwapRunCase& c, std::ostream* out) { *out << c.name; }

class FinishedFromTheCycle : public ::testing::TestWithParam<SwapRunCase> {};

TEST_P(FinishedFromTheCycle, GivesTheFiguresOfEverySwap)
{
    const SwapRunCase& c = GetParam();
    auto fastTables = std::make_unique<PreferenceTables>();
    auto fullTables = std::make_unique<PreferenceTables>();
    TrialOptions fast;
    fast.maxSwaps = c.maxSwaps;
    fast.lattice = true;
    TrialOptions full = fast;
    full.everySwap = true;
    int cycling = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const TrialId which{c.model, c.n, trial, 11};
        const TrialResult a = runTrial(*fastTables, which, fast);
        const TrialResult b = runTrial(*fullTables, which, full);
        ASSERT_TRUE(a.sameFigures(b)) << "trial " << trial << ": " << a.swapCount << " swaps, " << a.steps << " steps against "
                                      << b.swapCount << ", " << b.steps;
        EXPECT_EQ(a.limitReached, a.swapCount == c.maxSwaps);
        cycling += a.cycle ? 1 : 0;
    }
    if (c.n >= 40 && c.maxSwaps > 1000 && c.model.kind == ModelKind::Uniform) {
        EXPECT_GT(cycling, 0) << "the case should hold cycling instances";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeedsAndSizes, FinishedFromTheCycle,
    ::testing::Values(SwapRunCase{"OnePerson", 1, 100, {}}, SwapRunCase{"Small", 8, 100, {}}, SwapRunCase{"Forty", 40, 5000, {}},
                      // Cycles found long before the limit: the jump lands inside a period.
                      SwapRunCase{"Window119", 119, 32767, {}}, SwapRunCase{"Window119OddLimit", 119, 20011, {}},
                      // A limit that stops many runs before their cycle is seen.
                      SwapRunCase{"LimitBeforeTheCycle", 119, 300, {}}, SwapRunCase{"BeyondTheWindow", 200, 30000, {}},
                      SwapRunCase{"Mallows", 60, 10000, {ModelKind::Mallows, 0.7}},
                      SwapRunCase{"MasterList", 60, 10000, {ModelKind::MasterList, 0.3}},
                      SwapRunCase{"Euclidean", 60, 10000, {ModelKind::Euclidean, 2}}),
    [](const ::testing::TestParamInfo<SwapRunCase>& row) { return std::string(row.param.name); });

TEST(Trial, CountsWhatBothMethodsAndTheLatticeGive)
{
    auto tables = std::make_unique<PreferenceTables>();
    TrialOptions options;
    options.maxSwaps = 32767;
    options.lattice = true;
    for (int trial = 0; trial < 30; ++trial) {
        const TrialResult r = runTrial(*tables, {{}, 30, trial, 5}, options);
        ASSERT_TRUE(r.lattice);
        EXPECT_GE(r.galeShapleyProposals, r.galeShapleyCount);
        EXPECT_GE(r.lattice->stableMatchings, 1u);
        EXPECT_TRUE(r.lattice->complete);
        EXPECT_LE(r.lattice->optimumEgalitarian, r.galeShapleyCosts.egalitarian);
        if (r.blockingPairs == 0) {
            EXPECT_GE(r.swapCosts.egalitarian, r.lattice->optimumEgalitarian) << "a stable matching is no better";
        }
        EXPECT_EQ(r.swapCosts.egalitarian, r.swapCosts.men + r.swapCosts.women);
        if (r.sameAsGaleShapley) {
            EXPECT_EQ(r.swapCosts, r.galeShapleyCosts);
        }
        if (r.cycle) {
            EXPECT_GE(r.cycle->period, 2);
            EXPECT_LT(r.cycle->start, options.maxSwaps);
        }
    }
}

// The stable optima of the CSV's newer columns against every perfect matching of the
// instance (n = 6: 720), checked for blocking pairs directly; the rotations and the nearest
// stable distance against the analysis of the same instance.
TEST(Trial, StableOptimaAgreeWithEveryMatchingOfTheInstance)
{
    auto tables = std::make_unique<PreferenceTables>();
    auto drawn = std::make_unique<PreferenceTables>();
    TrialOptions options;
    options.maxSwaps = 50;
    options.lattice = true;
    const int n = 6;
    for (const PreferenceModel model : {PreferenceModel{}, PreferenceModel{ModelKind::Mallows, 0.5}}) {
        for (int trial = 0; trial < 20; ++trial) {
            const TrialResult r = runTrial(*tables, {model, n, trial, 7}, options);
            ASSERT_TRUE(r.lattice && r.lattice->optima);
            drawInstance(*drawn, n, model, r.seed);
            const Instance instance = instanceOf(*drawn);
            std::vector<int> wife(n);
            std::iota(wife.begin(), wife.end(), 1);
            std::size_t count = 0;
            int mostMen = 0;
            int fewestWomen = n * n;
            int leastRegret = n;
            int leastDifference = n * n;
            do {
                std::vector<int> husband(n + 1);
                for (int m = 1; m <= n; ++m)
                    husband[static_cast<std::size_t>(wife[static_cast<std::size_t>(m - 1)])] = m;
                bool stable = true;
                int men = 0;
                int women = 0;
                int regret = 0;
                for (int m = 1; m <= n; ++m) {
                    const int w = wife[static_cast<std::size_t>(m - 1)];
                    men += instance.maleRank(m, w);
                    women += instance.femaleRank(w, m);
                    regret = std::max({regret, instance.maleRank(m, w), instance.femaleRank(w, m)});
                    for (int other = 1; other <= n && stable; ++other)
                        stable = !(instance.maleRank(m, other) < instance.maleRank(m, w)
                                   && instance.femaleRank(other, m)
                                          < instance.femaleRank(other, husband[static_cast<std::size_t>(other)]));
                }
                if (!stable)
                    continue;
                ++count;
                mostMen = std::max(mostMen, men);
                fewestWomen = std::min(fewestWomen, women);
                leastRegret = std::min(leastRegret, regret);
                leastDifference = std::min(leastDifference, std::abs(men - women));
            } while (std::next_permutation(wife.begin(), wife.end()));
            const TrialOptima& optima = *r.lattice->optima;
            const std::string row = modelLabel(model) + ", trial " + std::to_string(trial);
            EXPECT_EQ(r.lattice->stableMatchings, count) << row;
            EXPECT_EQ(optima.womenOptimalCosts.men, mostMen) << row;
            EXPECT_EQ(optima.womenOptimalCosts.women, fewestWomen) << row;
            EXPECT_EQ(optima.optimumRegret, leastRegret) << row;
            EXPECT_EQ(optima.optimumSexEquality, leastDifference) << row;
            const InstanceAnalysis analysis = analyseInstance(instance, options.maxSwaps);
            EXPECT_EQ(optima.rotations, analysis.stableMatchings.rotations) << row;
            EXPECT_EQ(optima.nearestStableDistance, analysis.swapMethod.nearestStableDistance) << row;
            EXPECT_EQ(optima.nearestStableDistance == 0, r.blockingPairs == 0) << row;
        }
    }
}

} // namespace
} // namespace stablematch
