// The columns of a row against each other: rows whose columns each lie within their domain
// but that no run gives (a flag or a place edited by hand) are refused, naming the columns,
// their values and why; rows that runs give are taken.
#include "experiment/row_agreement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace stablematch {
namespace {

// An instance of n = 6 with four stable matchings (two rotations); the swap method ended on
// a stable matching other than Gale–Shapley's, Roth and Vande Vate's dynamics on the same one,
// best response on the women-optimal one, random swaps at their step limit.
TrialResult agreeingRow()
{
    // Each cost brace below lists men, women, egalitarian, sex equality and regret, as the
    // messages' column names show. Egalitarian is men plus women and sex equality is their
    // difference, so Gale–Shapley's {9, 20, 29, 11, 6} has 9 + 20 = 29 and |9 − 20| = 11. Its
    // proposals, 9, equal its men's cost. No blocking pair is set, so the stable-matching rules
    // apply to the swap costs.
    TrialResult r;
    r.n = 6;
    r.swapCount = 7;
    r.steps = 30;
    r.galeShapleyCount = 8;
    r.galeShapleyProposals = 9;
    // The swap matching lies between the optima. Men 11 is between Gale–Shapley's 9 and the
    // women-optimal 15, and women 16 is between 20 and 12. sameAsGaleShapley stays unset because
    // the costs differ.
    r.swapCosts = {11, 16, 27, 5, 5};
    r.galeShapleyCosts = {9, 20, 29, 11, 6};
    // Four stable matchings and a complete count, with egalitarian optimum 27, which the swap
    // matching's 27 meets. Then come the women-optimal costs, regret optimum 5, sex-equality
    // optimum 3 and two rotations. 4 lies between rotations + 1 = 3 and 2^2 = 4, the two bounds
    // the lattice cases test.
    r.lattice = TrialLattice{4, true, 27, TrialOptima{{15, 12, 27, 3, 6}, 5, 3, 2, 0}};
    // Steps follow the kind, and SideCosts holds men then women. Roth and Vande Vate's {11, 16}
    // repeats the swap matching's sides with place Other, and best response's {15, 12} is the
    // women-optimal pair. The random-swap entry runs 1000 steps and is marked NotStable.
    r.dynamics = {TrialDynamics{DynamicsKind::RothVandeVate, 40, true, StablePlace::Other, 0, 0, SideCosts{11, 16}},
                  TrialDynamics{DynamicsKind::BestResponse, 12, true, StablePlace::WomenOptimal, 0, 0, SideCosts{15, 12}},
                  TrialDynamics{DynamicsKind::RandomSwap, 1000, false, StablePlace::NotStable, 3, 0, SideCosts{14, 20}}};
    return r;
}

// One case: a named change to the agreeing row, the exact refusal text expected, and the cap the
// plan carries.
struct Disagreement {
    const char* name;
    std::function<void(TrialResult&)> change;
    std::string message; // empty: the row is taken
    // The cases that leave a count incomplete set this to the count they kept.
    std::size_t cap = DefaultCap;
};

class RowAgreement : public ::testing::TestWithParam<Disagreement> {};

TEST_P(RowAgreement, RefusesWhatNoRunGivesAndNamesTheColumns)
{
    TrialResult r = agreeingRow();
    // Each case edits a fresh copy, so no case sees another's change.
    GetParam().change(r);
    ExperimentPlan plan;
    // A row whose lattice was reset is read with a plan that asked for none.
    plan.lattice = r.lattice.has_value();
    plan.cap = GetParam().cap;
    const Expected<void> agrees = checkRowAgreement(r, plan);
    if (GetParam().message.empty()) {
        // gtest builds the streamed message only when the expectation fails, so an accepted row
        // never reads error().
        EXPECT_TRUE(agrees) << agrees.error().message;
    } else {
        // ASSERT ends the test on an accepted row, so the error is read only from a refusal.
        ASSERT_FALSE(agrees);
        // The whole text is compared: the column names, their values in parentheses and the
        // reason.
        EXPECT_EQ(agrees.error().message, GetParam().message);
    }
}

// Indexes 0 and 1 follow agreeingRow's order. Every case that calls these helpers keeps those two
// entries in place.
TrialDynamics& rvv(TrialResult& r) { return r.dynamics[0]; }
TrialDynamics& br(TrialResult& r) { return r.dynamics[1]; }
// This dereferences both optionals, so only changes that keep the lattice and its optima may call
// it.
TrialOptima& optima(TrialResult& r) { return *r.lattice->optima; }

// An empty message means the change still leaves a row that some run gives. The first three cases
// drop the lattice, or only its optima, and are taken.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowAgreement,
    ::testing::Values(
        Disagreement{"AsWritten", [](TrialResult&) {}, ""},
        Disagreement{"WithoutLattice", [](TrialResult& r) { r.lattice.reset(); }, ""},
        Disagreement{"FirstLayout", [](TrialResult& r) { r.lattice->optima.reset(); }, ""},
        // The swap method and Gale–Shapley.
        Disagreement{"SameAsGsWithOtherCosts", [](TrialResult& r) { r.sameAsGaleShapley = true; },
                     "columns same_as_gs (1), swap_men (11) and gs_men (9) disagree: the swap method's matching is "
                     "Gale–Shapley's, so it costs the same"},
        Disagreement{"SameAsGsWithOtherRegret",
                     [](TrialResult& r) {
                         // With every other cost now Gale–Shapley's, only regret differs, 5
                         // against 6, and that column is named. In the case before, men 11 against
                         // 9 is named.
                         r.sameAsGaleShapley = true;
                         r.swapCosts = {9, 20, 29, 11, 5};
                     },
                     "columns same_as_gs (1), swap_regret (5) and gs_regret (6) disagree: the swap method's matching "
                     "is Gale–Shapley's, so it costs the same"},
        Disagreement{"CycleOnAStableMatching",
                     [](TrialResult& r) {
                         // A repeat means the swaps never settled, which contradicts zero blocking
                         // pairs.
                         r.cycle = TrialCycle{2, 3};
                     },
                     "columns cycles (1) and blocking_pairs (0) disagree: swaps that repeat never reach a stable "
                     "matching"},
        Disagreement{"CycleBelowTheLimit",
                     [](TrialResult& r) {
                         // The blocking pairs answer the previous refusal, but limitReached stays
                         // unset, and repeating swaps stop only at the limit.
                         r.cycle = TrialCycle{2, 3};
                         r.blockingPairs = 4;
                     },
                     "columns cycles (1) and limit_reached (0) disagree: swaps that repeat go on until the limit "
                     "stops them"},
        Disagreement{"CycleBeyondTheSwaps",
                     [](TrialResult& r) {
                         // Start 5 plus period 3 is 8, past the 7 swaps made. The earlier start of
                         // 2 gives 2 + 3 = 5, which lies within 7.
                         r.cycle = TrialCycle{5, 3};
                         r.blockingPairs = 4;
                         r.limitReached = true;
                     },
                     "columns cycle_start (5), cycle_period (3) and swaps (7) disagree: the cycle was seen to come "
                     "back within the swaps made"},
        Disagreement{"FewerStepsThanSwaps", [](TrialResult& r) { r.steps = 6; },
                     "columns steps (6) and swaps (7) disagree: each swap is made at an examination of a man, which "
                     "steps counts"},
        Disagreement{"ProposalsNotTheMensRankSum", [](TrialResult& r) { r.galeShapleyProposals = 10; },
                     "columns gs_proposals (10) and gs_men (9) disagree: each man proposes down his list as far as "
                     "his partner, so Gale–Shapley's proposals are the men's rank sum of its matching"},
        Disagreement{"StableAndBetterForTheMenThanGs", [](TrialResult& r) { r.swapCosts.men = 8; },
                     "columns blocking_pairs (0), swap_men (8) and gs_men (9) disagree: no stable matching is better "
                     "for the men than Gale–Shapley's"},
        Disagreement{"StableAndWorseForTheWomenThanGs", [](TrialResult& r) { r.swapCosts.women = 21; },
                     "columns blocking_pairs (0), swap_women (21) and gs_women (20) disagree: no stable matching is "
                     "worse for the women than Gale–Shapley's"},
        Disagreement{"StableAsGoodForTheMenAsGsButNotIt", [](TrialResult& r) { r.swapCosts.men = 9; },
                     "columns blocking_pairs (0), same_as_gs (0), swap_men (9) and gs_men (9) disagree: a stable "
                     "matching as good for the men as Gale–Shapley's is Gale–Shapley's"},
        Disagreement{"UnstableAndBetterForTheMen",
                     [](TrialResult& r) {
                         // Two blocking pairs lift the stable rules, so men 7 below Gale–Shapley's
                         // 9 is taken. The costs still keep 7 + 30 = 37 and |7 − 30| = 23, and
                         // nearestStableDistance is set to 3 beside them.
                         r.blockingPairs = 2;
                         r.swapCosts = {7, 30, 37, 23, 6};
                         r.lattice->optima->nearestStableDistance = 3;
                     },
                     ""},
        // The lattice.
        Disagreement{"EgalitarianOptimumAboveGs", [](TrialResult& r) { r.lattice->optimumEgalitarian = 30; },
                     "columns optimum_egalitarian (30) and gs_egalitarian (29) disagree: no stable matching does "
                     "better than the optimum, and gs_egalitarian is a stable matching's"},
        Disagreement{"EgalitarianOptimumAboveTheStableSwapMatching", [](TrialResult& r) { r.lattice->optimumEgalitarian = 28; },
                     "columns optimum_egalitarian (28) and swap_egalitarian (27) disagree: no stable matching does "
                     "better than the optimum, and swap_egalitarian is a stable matching's"},
        Disagreement{"RegretOptimumAboveTheWomenOptimal", [](TrialResult& r) { optima(r).womenOptimalCosts.regret = 4; },
                     "columns optimum_regret (5) and wo_regret (4) disagree: no stable matching does better than the "
                     "optimum, and wo_regret is a stable matching's"},
        Disagreement{"SexEqualityOptimumAboveGs", [](TrialResult& r) { optima(r).optimumSexEquality = 12; },
                     "columns optimum_sex_equality (12) and gs_sex_equality (11) disagree: no stable matching does "
                     "better than the optimum, and gs_sex_equality is a stable matching's"},
        Disagreement{"SexEqualityOptimumAboveACountedOne", [](TrialResult& r) { optima(r).optimumSexEquality = 4; },
                     "columns optimum_sex_equality (4) and wo_sex_equality (3) disagree: no stable matching does "
                     "better than the optimum, and wo_sex_equality is a stable matching's"},
        // A capped count may have missed the most equal matchings.
        Disagreement{"SexEqualityOptimumOfACappedCount",
                     [](TrialResult& r) {
                         // The count is incomplete with cap 4, equal to its 4 matchings. A
                         // sex-equality optimum of 7 is taken, although the women-optimal 3 and
                         // the swap matching's 5 are more equal. The dynamics are cleared from
                         // this row.
                         r.lattice->complete = false;
                         optima(r).optimumSexEquality = 7;
                         r.dynamics.clear();
                     },
                     "", 4},
        Disagreement{"WomenOptimalWorseForTheWomenThanGs", [](TrialResult& r) { optima(r).womenOptimalCosts.women = 21; },
                     "columns wo_women (21) and gs_women (20) disagree: the women-optimal matching is no worse for "
                     "the women than Gale–Shapley's"},
        Disagreement{"NoRotationButTwoOptima", [](TrialResult& r) { optima(r).rotations = 0; },
                     "columns rotations (0), wo_men (15) and gs_men (9) disagree: without a rotation the "
                     "women-optimal matching is the men-optimal one"},
        Disagreement{"RotationsButOneOptimum",
                     [](TrialResult& r) {
                         // The women-optimal costs become Gale–Shapley's own while two rotations
                         // remain, so wo_men 9 equals gs_men 9.
                         optima(r).womenOptimalCosts = {9, 20, 29, 11, 6};
                     },
                     "columns rotations (2), wo_men (9) and gs_men (9) disagree: rotations lead from the men-optimal "
                     "matching to a women-optimal one worse for the men"},
        Disagreement{"FewerStableMatchingsThanRotations", [](TrialResult& r) { r.lattice->stableMatchings = 2; },
                     "columns stable_matchings (2) and rotations (2) disagree: each rotation makes one more stable "
                     "matching"},
        Disagreement{"CountCappedBelowTheRotations",
                     [](TrialResult& r) {
                         // Two matchings against two rotations fall below the rotations + 1 = 3 of
                         // the case before. With the count stopped at cap 2, the row is taken.
                         r.lattice->stableMatchings = 2;
                         r.lattice->complete = false;
                     },
                     "", 2},
        Disagreement{"MoreStableMatchingsThanSetsOfRotations", [](TrialResult& r) { r.lattice->stableMatchings = 5; },
                     "columns stable_matchings (5) and rotations (2) disagree: an instance has at most 2^rotations "
                     "stable matchings"},
        Disagreement{"OneStableMatchingWithAnotherOptimum",
                     [](TrialResult& r) {
                         // With one stable matching and no optima, the egalitarian optimum 27 must
                         // equal Gale–Shapley's 29. The dynamics are cleared from this row.
                         r.lattice = TrialLattice{1, true, 27, std::nullopt};
                         r.dynamics.clear();
                     },
                     "columns stable_matchings (1), optimum_egalitarian (27) and gs_egalitarian (29) disagree: the one "
                     "stable matching is Gale–Shapley's"},
        Disagreement{"OneStableMatchingAndAStableSwapMatchingNotGs",
                     [](TrialResult& r) {
                         // The optimum now equals Gale–Shapley's 29. The swap costs keep 11 + 19 =
                         // 30 and |11 − 19| = 8 and stay above the optimum. Yet with no blocking
                         // pair and same_as_gs unset, they describe a second stable matching.
                         r.lattice = TrialLattice{1, true, 29, std::nullopt};
                         r.swapCosts = {11, 19, 30, 8, 5};
                         r.dynamics.clear();
                     },
                     "columns stable_matchings (1), blocking_pairs (0) and same_as_gs (0) disagree: the swap method's "
                     "stable matching is the one there is, Gale–Shapley's"},
        // The dynamics.
        Disagreement{"StepsFromAStableStart", [](TrialResult& r) { r.swapCount = 0; },
                     "columns roth-vande-vate_steps (40), swaps (0) and blocking_pairs (0) disagree: the dynamics "
                     "start where the swap method does, and make no step exactly when the swap method ends there "
                     "without a swap on a stable matching"},
        Disagreement{"NoStepFromAnUnstableStart", [](TrialResult& r) { rvv(r).steps = 0; },
                     "columns roth-vande-vate_steps (0), swaps (7) and blocking_pairs (0) disagree: the dynamics "
                     "start where the swap method does, and make no step exactly when the swap method ends there "
                     "without a swap on a stable matching"},
        Disagreement{"NoStepButElsewhereThanTheSwapMethod",
                     [](TrialResult& r) {
                         // With no swaps and no blocking pairs, each dynamics must make no step
                         // and end on the swap matching. Zeroing both steps passes the step rule.
                         // Roth and Vande Vate's {11, 16} equals the swap sides, but best
                         // response's {15, 12} does not, so its men column is named.
                         r.swapCount = 0;
                         r.dynamics.pop_back();
                         rvv(r).steps = 0;
                         br(r).steps = 0;
                     },
                     "columns best-response_steps (0), best-response_cost_men (15) and swap_men (11) disagree: a "
                     "dynamics that makes no step ends on the swap method's matching"},
        Disagreement{"StableAndBetterForTheMenThanGsByDynamics", [](TrialResult& r) { rvv(r).costs->men = 8; },
                     "columns roth-vande-vate_cost_men (8) and gs_men (9) disagree: no stable matching is better for "
                     "the men than Gale–Shapley's"},
        Disagreement{"StableAndWorseForTheWomenThanGsByDynamics", [](TrialResult& r) { rvv(r).costs->women = 21; },
                     "columns roth-vande-vate_cost_women (21) and gs_women (20) disagree: no stable matching is worse "
                     "for the women than Gale–Shapley's"},
        Disagreement{"OtherAtTheMenOptimalCosts", [](TrialResult& r) { rvv(r).costs->men = 9; },
                     "columns roth-vande-vate_place (other), roth-vande-vate_cost_men (9) and gs_men (9) disagree: a "
                     "stable matching as good for the men as Gale–Shapley's is the men-optimal one"},
        Disagreement{"WorseForTheMenThanTheWomenOptimal", [](TrialResult& r) { rvv(r).costs->men = 16; },
                     "columns roth-vande-vate_cost_men (16) and wo_men (15) disagree: no stable matching is worse for "
                     "the men than the women-optimal one"},
        Disagreement{"BetterForTheWomenThanTheWomenOptimal", [](TrialResult& r) { rvv(r).costs->women = 11; },
                     "columns roth-vande-vate_cost_women (11) and wo_women (12) disagree: no stable matching is "
                     "better for the women than the women-optimal one"},
        Disagreement{"WomenOptimalWithOtherCosts",
                     [](TrialResult& r) {
                         // Best response keeps place women-optimal, but {14, 13} is not the
                         // women-optimal {15, 12}. The refusal names women, 13 against 12.
                         br(r).costs = SideCosts{14, 13};
                     },
                     "columns best-response_place (women-optimal), best-response_cost_women (13) and wo_women (12) "
                     "disagree: the women-optimal matching has its costs"},
        Disagreement{"OtherAtTheWomenOptimalCosts",
                     [](TrialResult& r) {
                         // Women 12 equals wo_women, so this Other matching would have to be the
                         // women-optimal one. The men case above does the same with gs_men 9.
                         rvv(r).costs = SideCosts{14, 12};
                     },
                     "columns roth-vande-vate_place (other), roth-vande-vate_cost_women (12) and wo_women (12) "
                     "disagree: a stable matching as good for the women as the women-optimal one is that one"},
        Disagreement{"MoreEqualThanTheOptimum",
                     [](TrialResult& r) {
                         // Egalitarian 13 + 14 = 27 meets the optimum, but |13 − 14| = 1 is below
                         // the sex-equality optimum 3.
                         rvv(r).costs = SideCosts{13, 14};
                     },
                     "columns roth-vande-vate_cost_men (13), roth-vande-vate_cost_women (14) and optimum_sex_equality "
                     "(3) disagree: no stable matching is more equal than the optimum"},
        Disagreement{"CheaperThanTheEgalitarianOptimum",
                     [](TrialResult& r) {
                         // Sex equality |11 − 15| = 4 stays at or above 3, but 11 + 15 = 26 is
                         // below the egalitarian optimum 27.
                         rvv(r).costs = SideCosts{11, 15};
                     },
                     "columns roth-vande-vate_cost_men (11), roth-vande-vate_cost_women (15) and optimum_egalitarian "
                     "(27) disagree: no stable matching costs less than the egalitarian optimum"},
        Disagreement{"TwoWomenOptimalMatchings",
                     [](TrialResult& r) {
                         // Without the lattice, two dynamics that both claim women-optimal are set
                         // against each other: men 11 against 15.
                         r.lattice.reset();
                         rvv(r).place = StablePlace::WomenOptimal;
                     },
                     "columns roth-vande-vate_cost_men (11) and best-response_cost_men (15) disagree: both ended on "
                     "the women-optimal matching"},
        Disagreement{"OnlyBesideAnotherPlace",
                     [](TrialResult& r) {
                         // Roth and Vande Vate claims the only stable matching, with
                         // Gale–Shapley's sides {9, 20}. Best response still reports
                         // women-optimal, a second place, so the places are named.
                         r.lattice.reset();
                         rvv(r).place = StablePlace::Only;
                         rvv(r).costs = SideCosts{9, 20};
                     },
                     "columns roth-vande-vate_place (only) and best-response_place (women-optimal) disagree: an "
                     "instance with one stable matching has no other"},
        Disagreement{
            "OnlyBesideAStableSwapMatchingNotGs",
            [](TrialResult& r) {
                // A lone best-response entry marked Only sits beside a stable swap matching with
                // other costs and same_as_gs unset.
                r.lattice.reset();
                r.dynamics = {TrialDynamics{DynamicsKind::BestResponse, 12, true, StablePlace::Only, 0, 0, SideCosts{9, 20}}};
            },
            "columns best-response_place (only), blocking_pairs (0) and same_as_gs (0) disagree: the swap "
            "method's stable matching is the one there is, Gale–Shapley's"}),
    [](const ::testing::TestParamInfo<Disagreement>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
