// Instances beyond the window's sizes, drawn and run with ranks kept in 16 bits, give the
// figures the same rows gave when every table held ints (taken from `experiment --seed 7
// --max-swaps 32767 --lattice` of that build): the draw, the swap method with its cycle,
// Gale–Shapley, the costs and the stable matchings; and analyse, which reads the instance
// through its own lists, agrees with them.
#include "analysis/instance_analysis.h"
#include "experiment/model_draws.h"
#include "experiment/trial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stablematch {
namespace {

// One recorded row: the inputs (model, n, trial index), then the figures that runTrial and
// analyseInstance must each reproduce.
struct FigureRow {
    const char* name;
    PreferenceModel model;
    int n;
    int trial;
    // swaps, steps, cycle start (0: none), period, blocking pairs, gs_count, gs_proposals
    int swaps;
    // In rows that end below the limit, steps exceed swaps by exactly n, e.g. 632 + 1000 = 1632.
    std::int64_t steps;
    int cycleStart;
    int cyclePeriod;
    int blockingPairs;
    int galeShapleyCount;
    int galeShapleyProposals;
    // Men, women, egalitarian, sex equality, regret. In every row egalitarian is men plus women,
    // e.g. 4942 + 9759 = 14701.
    MatchingCosts swapCosts;
    MatchingCosts galeShapleyCosts;
    std::size_t stableMatchings;
    int optimumEgalitarian;
};

// gtest prints a failing parameter by this name instead of its bytes.
void PrintTo(const FigureRow& row, std::ostream* out) { *out << row.name; }

class TrialFigures : public ::testing::TestWithParam<FigureRow> {};

// These are the recorded command's --max-swaps 32767 and --lattice. Rows with 32767 swaps used the
// whole limit.
TrialOptions recordedOptions()
{
    TrialOptions options;
    options.maxSwaps = 32767;
    options.lattice = true;
    return options;
}

TEST_P(TrialFigures, AreThoseOfTheIntTables)
{
    const FigureRow& row = GetParam();
    auto tables = std::make_unique<PreferenceTables>();
    // Model, n, trial index and seed 7, the recorded --seed.
    const TrialResult r = runTrial(*tables, {row.model, row.n, row.trial, 7}, recordedOptions());
    EXPECT_EQ(r.swapCount, row.swaps);
    EXPECT_EQ(r.steps, row.steps);
    // A trial without a cycle compares as start and period 0, the row's marking for none.
    EXPECT_EQ(r.cycle ? r.cycle->start : 0, row.cycleStart);
    EXPECT_EQ(r.cycle ? r.cycle->period : 0, row.cyclePeriod);
    EXPECT_EQ(r.blockingPairs, row.blockingPairs);
    EXPECT_EQ(r.galeShapleyCount, row.galeShapleyCount);
    EXPECT_EQ(r.galeShapleyProposals, row.galeShapleyProposals);
    EXPECT_EQ(r.swapCosts, row.swapCosts);
    EXPECT_EQ(r.galeShapleyCosts, row.galeShapleyCosts);
    // ASSERT because the lattice is dereferenced next. Every row expects a complete count.
    ASSERT_TRUE(r.lattice);
    EXPECT_EQ(r.lattice->stableMatchings, row.stableMatchings);
    EXPECT_TRUE(r.lattice->complete);
    EXPECT_EQ(r.lattice->optimumEgalitarian, row.optimumEgalitarian);
}

TEST_P(TrialFigures, AreWhatAnalyseFinds)
{
    const FigureRow& row = GetParam();
    auto tables = std::make_unique<PreferenceTables>();
    // The same seed 7, n and trial index go through trialSeed to draw the instance analysed here.
    drawInstance(*tables, row.n, row.model, trialSeed(7, row.n, row.trial));
    const Instance instance = instanceOf(*tables);
    // The tables are freed before analysis, so analyseInstance works from the Instance alone.
    tables.reset();
    const InstanceAnalysis analysis = analyseInstance(instance, 32767);
    EXPECT_EQ(analysis.swapMethod.run.swaps, row.swaps);
    EXPECT_EQ(analysis.swapMethod.run.steps, row.steps);
    // No row expects the cycle search to stop on its bound.
    EXPECT_FALSE(analysis.swapMethod.run.cycleSearchReached);
    // Cycle figures are checked only where the row records a nonzero start.
    if (row.cycleStart > 0) {
        ASSERT_TRUE(analysis.swapMethod.run.cycle);
        EXPECT_EQ(analysis.swapMethod.run.cycle->start, row.cycleStart);
        EXPECT_EQ(analysis.swapMethod.run.cycle->period, row.cyclePeriod);
    }
    EXPECT_EQ(static_cast<int>(analysis.swapMethod.blockingPairs.size()), row.blockingPairs);
    EXPECT_EQ(analysis.swapMethod.costs, row.swapCosts);
    // The row's count matches acceptedProposals. Its proposals column is not checked here, and in
    // every row it equals gs men, e.g. 1364.
    EXPECT_EQ(analysis.galeShapley.acceptedProposals, row.galeShapleyCount);
    EXPECT_TRUE(analysis.galeShapley.isMenOptimal);
    EXPECT_EQ(analysis.galeShapley.costs, row.galeShapleyCosts);
    // The count and egalitarian optimum must match the lattice figures of the first test.
    EXPECT_EQ(analysis.stableMatchings.count, row.stableMatchings);
    EXPECT_EQ(analysis.stableMatchings.egalitarian.costs.egalitarian, row.optimumEgalitarian);
}

constexpr PreferenceModel Uniform{};

// Euclidean500 has one stable matching, and its optimum 14930 is Gale–Shapley's egalitarian cost.
// In Mallows500 the swap costs equal Gale–Shapley's with no blocking pair, and the optimum 245466
// lies below their 245509.
INSTANTIATE_TEST_SUITE_P(Rows, TrialFigures,
                         ::testing::Values(FigureRow{"Uniform250First",
                                                     Uniform,
                                                     250,
                                                     0,
                                                     32767,
                                                     1815392,
                                                     2983,
                                                     126,
                                                     530,
                                                     574,
                                                     1364,
                                                     {4942, 9759, 14701, 4817, 244},
                                                     {1364, 11768, 13132, 10404, 246},
                                                     123,
                                                     7864},
                                           FigureRow{"Uniform250Second",
                                                     Uniform,
                                                     250,
                                                     1,
                                                     32767,
                                                     1238417,
                                                     2150,
                                                     26,
                                                     291,
                                                     584,
                                                     1456,
                                                     {3829, 8673, 12502, 4844, 240},
                                                     {1456, 10836, 12292, 9380, 250},
                                                     126,
                                                     7496},
                                           FigureRow{"Uniform1000Ending",
                                                     Uniform,
                                                     1000,
                                                     0,
                                                     632,
                                                     1632,
                                                     0,
                                                     0,
                                                     32832,
                                                     2527,
                                                     7192,
                                                     {99742, 335916, 435658, 236174, 997},
                                                     {7192, 139784, 146976, 132592, 951},
                                                     1126,
                                                     62398},
                                           FigureRow{"Uniform1000Cycling",
                                                     Uniform,
                                                     1000,
                                                     1,
                                                     32767,
                                                     5557806,
                                                     23020,
                                                     64,
                                                     9750,
                                                     2511,
                                                     7013,
                                                     {95787, 109673, 205460, 13886, 998},
                                                     {7013, 137134, 144147, 130121, 969},
                                                     928,
                                                     62744},
                                           FigureRow{"Uniform2000Ending",
                                                     Uniform,
                                                     2000,
                                                     0,
                                                     1257,
                                                     3257,
                                                     0,
                                                     0,
                                                     134654,
                                                     5344,
                                                     16332,
                                                     {411136, 1331937, 1743073, 920801, 1998},
                                                     {16332, 491797, 508129, 475465, 1893},
                                                     3248,
                                                     176874},
                                           FigureRow{"Uniform2000Cycling",
                                                     Uniform,
                                                     2000,
                                                     1,
                                                     32767,
                                                     11129613,
                                                     23112,
                                                     60,
                                                     42867,
                                                     5859,
                                                     20057,
                                                     {368924, 483291, 852215, 114367, 1999},
                                                     {20057, 392359, 412416, 372302, 1452},
                                                     1714,
                                                     179960},
                                           FigureRow{"Mallows500",
                                                     {ModelKind::Mallows, 0.7},
                                                     500,
                                                     0,
                                                     12439,
                                                     1959332,
                                                     0,
                                                     0,
                                                     0,
                                                     14673,
                                                     122731,
                                                     {122731, 122778, 245509, 47, 500},
                                                     {122731, 122778, 245509, 47, 500},
                                                     2304,
                                                     245466},
                                           FigureRow{"Euclidean500",
                                                     {ModelKind::Euclidean, 2},
                                                     500,
                                                     0,
                                                     258,
                                                     758,
                                                     0,
                                                     0,
                                                     179,
                                                     934,
                                                     7945,
                                                     {8351, 7085, 15436, 1266, 455},
                                                     {7945, 6985, 14930, 960, 486},
                                                     1,
                                                     14930},
                                           FigureRow{"MasterList500",
                                                     {ModelKind::MasterList, 0.3},
                                                     500,
                                                     0,
                                                     32767,
                                                     2340369,
                                                     1626,
                                                     36,
                                                     2406,
                                                     1112,
                                                     3635,
                                                     {15172, 48450, 63622, 33278, 496},
                                                     {3635, 57092, 60727, 53457, 472},
                                                     474,
                                                     29119}),
                         [](const ::testing::TestParamInfo<FigureRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
