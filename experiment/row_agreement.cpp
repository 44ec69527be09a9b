/*
 * Checks that the columns of one experiment row agree with each other, using facts about stable
 * matchings. Gale–Shapley's matching is best for the men and worst for the women among stable
 * matchings; the lattice's optima bound every stable matching's costs from below; and the number
 * of rotations bounds the number of stable matchings. checkRowAgreement runs the swap method's
 * checks, then the lattice's, then the dynamics', and stops at the first disagreement. That
 * disagreement names the columns involved with their values and says why they cannot all hold. A
 * row that passes returns an empty Expected.
 */
#include "experiment/row_agreement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace stablematch {

namespace {

// A column and its value as the row has it.
struct Cell {
    std::string column;
    std::string value;
};

// cell shows any count in decimal, and flagCell shows a flag as 1 or 0. Both pair the value with
// the column it is reported under.
Cell cell(std::string column, long long value) { return {std::move(column), std::to_string(value)}; }
Cell flagCell(std::string column, bool value) { return {std::move(column), value ? "1" : "0"}; }

// "columns a (1), b (2) and c (3) disagree: why"
std::unexpected<Problem> disagree(std::initializer_list<Cell> cells, const std::string& why)
{
    std::string message = "columns ";
    std::size_t i = 0;
    for (const Cell& c : cells) {
        // Puts no separator before the first cell, " and " before the last, and ", " between the
        // others. Two cells give "a (1) and b (2)"; three give "a (1), b (2) and c (3)".
        message += (i == 0 ? "" : i + 1 == cells.size() ? " and " : ", ") + c.column + " (" + c.value + ")";
        ++i;
    }
    return fail(message + " disagree: " + why);
}

// The five costs of a matching, each with the suffix of its column.
constexpr std::array CostNames{"men", "women", "egalitarian", "sex_equality", "regret"};
// Must keep CostNames' order, because index k pairs a cost's value with its column suffix.
std::array<int, 5> costValues(const MatchingCosts& c) { return {c.men, c.women, c.egalitarian, c.sexEquality, c.regret}; }

// The first of the five costs of two matchings that differ, shown beside the column that
// says they are one matching; nothing when all agree.
Expected<void> sameCosts(const Cell& because, const std::string& left, const MatchingCosts& a, const std::string& right,
                         const MatchingCosts& b, const std::string& why)
{
    const std::array<int, 5> x = costValues(a);
    const std::array<int, 5> y = costValues(b);
    // Stops at the first cost that differs, so the message shows one pair of columns, for example
    // swap_women beside gs_women.
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] != y[k])
            return disagree({because, cell(left + "_" + CostNames[k], x[k]), cell(right + "_" + CostNames[k], y[k])}, why);
    }
    return {};
}

// An optimum over the stable matchings and the same cost of one stable matching.
struct Bound {
    const char* optimum;
    int optimumValue;
    const char* stable;
    int stableValue;
};

// Only marks the single stable matching, which is both men-optimal and women-optimal.
bool placeIsMenOptimal(StablePlace place) { return place == StablePlace::MenOptimal || place == StablePlace::Only; }
bool placeIsWomenOptimal(StablePlace place) { return place == StablePlace::WomenOptimal || place == StablePlace::Only; }

// Whether the lattice shows the instance to have one stable matching.
bool oneStableMatching(const TrialLattice& lattice)
{
    // A count of 1 proves a single stable matching only when the count is complete. Zero rotations
    // proves it whether or not the count is complete.
    return (lattice.complete && lattice.stableMatchings == 1) || (lattice.optima && lattice.optima->rotations == 0);
}

} // namespace

// Runs checks that hold for every row first: equal costs when same_as_gs is set, the cycle's
// consistency, steps against swaps, and proposals against the men's cost. Checks that compare with
// Gale–Shapley as a stable matching come last, and only when the swap method ends with no blocking
// pair.
Expected<void> checkSwapAgreement(const TrialResult& r)
{
    const MatchingCosts& swap = r.swapCosts;
    const MatchingCosts& gs = r.galeShapleyCosts;
    if (r.sameAsGaleShapley) {
        if (Expected<void> same = sameCosts(flagCell("same_as_gs", true), "swap", swap, "gs", gs,
                                            "the swap method's matching is Gale–Shapley's, so it costs the same");
            !same)
            return same;
    }
    // A stable matching leaves the swap loop no swap, so it ends there: swaps that repeat never
    // meet one, and are run (or jumped) on to the limit.
    if (r.cycle && r.blockingPairs == 0)
        return disagree({flagCell("cycles", true), cell("blocking_pairs", 0LL)},
                        "swaps that repeat never reach a stable matching");
    if (r.cycle && !r.limitReached)
        return disagree({flagCell("cycles", true), flagCell("limit_reached", false)},
                        "swaps that repeat go on until the limit stops them");
    // Widened to long long so that start + period cannot overflow int. A cycle starting at swap 10
    // with period 4 needs at least 14 swaps.
    if (r.cycle && static_cast<long long>(r.cycle->start) + r.cycle->period > r.swapCount)
        return disagree({cell("cycle_start", r.cycle->start), cell("cycle_period", r.cycle->period), cell("swaps", r.swapCount)},
                        "the cycle was seen to come back within the swaps made");
    if (r.steps < r.swapCount)
        return disagree({cell("steps", r.steps), cell("swaps", r.swapCount)},
                        "each swap is made at an examination of a man, which steps counts");
    if (r.galeShapleyProposals != gs.men)
        return disagree({cell("gs_proposals", r.galeShapleyProposals), cell("gs_men", gs.men)},
                        "each man proposes down his list as far as his partner, so Gale–Shapley's proposals are the "
                        "men's rank sum of its matching");
    // From here on the swap method's matching is stable, so Gale–Shapley's bounds apply to it.
    if (r.blockingPairs != 0)
        return {};
    // A stable matching: Gale–Shapley's is the best for every man among those and the worst
    // for every woman, so one as good for the men is that matching.
    if (swap.men < gs.men)
        return disagree({cell("blocking_pairs", 0LL), cell("swap_men", swap.men), cell("gs_men", gs.men)},
                        "no stable matching is better for the men than Gale–Shapley's");
    if (swap.women > gs.women)
        return disagree({cell("blocking_pairs", 0LL), cell("swap_women", swap.women), cell("gs_women", gs.women)},
                        "no stable matching is worse for the women than Gale–Shapley's");
    if (!r.sameAsGaleShapley && swap.men == gs.men)
        return disagree({cell("blocking_pairs", 0LL), flagCell("same_as_gs", false), cell("swap_men", swap.men),
                         cell("gs_men", gs.men)},
                        "a stable matching as good for the men as Gale–Shapley's is Gale–Shapley's");
    return {};
}

// Returns at once when the row has no lattice. It builds every lower bound that applies and checks
// them in order. It then checks the women-optimal matching against Gale–Shapley's, bounds the
// number of stable matchings by the rotations, and, when there is a single stable matching,
// requires every optimum and the swap method to be Gale–Shapley's. cap is the lattice's counting
// cap.
Expected<void> checkLatticeAgreement(const TrialResult& r, std::size_t cap)
{
    if (!r.lattice)
        return {};
    const TrialLattice& lattice = *r.lattice;
    const MatchingCosts& gs = r.galeShapleyCosts;
    const bool swapStable = r.blockingPairs == 0;
    // The optima are the least among the stable matchings, Gale–Shapley's (and the swap
    // method's, when stable) among them. The sex-equality optimum is the least among the
    // matchings counted, which begin with Gale–Shapley's and take in every one when the count
    // is complete.
    std::vector<Bound> bounds{{"optimum_egalitarian", lattice.optimumEgalitarian, "gs_egalitarian", gs.egalitarian}};
    // The swap method's costs are bounded only when its matching is stable; an unstable matching
    // can cost less than any stable one.
    if (swapStable)
        bounds.push_back({"optimum_egalitarian", lattice.optimumEgalitarian, "swap_egalitarian", r.swapCosts.egalitarian});
    const std::optional<TrialOptima>& optima = lattice.optima;
    if (optima) {
        const MatchingCosts& wo = optima->womenOptimalCosts;
        const int regret = optima->optimumRegret;
        const int sexEquality = optima->optimumSexEquality;
        bounds.push_back({"optimum_egalitarian", lattice.optimumEgalitarian, "wo_egalitarian", wo.egalitarian});
        bounds.push_back({"optimum_regret", regret, "gs_regret", gs.regret});
        bounds.push_back({"optimum_regret", regret, "wo_regret", wo.regret});
        if (swapStable)
            bounds.push_back({"optimum_regret", regret, "swap_regret", r.swapCosts.regret});
        bounds.push_back({"optimum_sex_equality", sexEquality, "gs_sex_equality", gs.sexEquality});
        // The sex-equality optimum is over the matchings counted, so it bounds matchings other
        // than Gale–Shapley's only when the count is complete.
        if (lattice.complete)
            bounds.push_back({"optimum_sex_equality", sexEquality, "wo_sex_equality", wo.sexEquality});
        if (lattice.complete && swapStable)
            bounds.push_back({"optimum_sex_equality", sexEquality, "swap_sex_equality", r.swapCosts.sexEquality});
    }
    // The first bound that fails is reported, in the order the bounds were added.
    for (const Bound& bound : bounds) {
        if (bound.optimumValue > bound.stableValue)
            return disagree({cell(bound.optimum, bound.optimumValue), cell(bound.stable, bound.stableValue)},
                            "no stable matching does better than the optimum, and " + std::string(bound.stable)
                                + " is a stable matching's");
    }
    if (optima) {
        const MatchingCosts& wo = optima->womenOptimalCosts;
        const int rotations = optima->rotations;
        if (wo.women > gs.women)
            return disagree({cell("wo_women", wo.women), cell("gs_women", gs.women)},
                            "the women-optimal matching is no worse for the women than Gale–Shapley's");
        // With no rotation the two optimal matchings are one, so all five costs must agree. With
        // at least one rotation, equal men's costs would mean no move away from the men-optimal
        // matching.
        if (rotations == 0) {
            if (Expected<void> same = sameCosts(cell("rotations", 0LL), "wo", wo, "gs", gs,
                                                "without a rotation the women-optimal matching is the men-optimal one");
                !same)
                return same;
        } else if (wo.men == gs.men) {
            return disagree({cell("rotations", rotations), cell("wo_men", wo.men), cell("gs_men", gs.men)},
                            "rotations lead from the men-optimal matching to a women-optimal one worse for the men");
        }
        // Every closed set of rotations is a stable matching: a chain of them gives one more
        // than there are rotations, all subsets at most 2 to the rotations.
        const std::size_t least = std::min(static_cast<std::size_t>(rotations) + 1, cap);
        if (lattice.stableMatchings < least)
            return disagree({cell("stable_matchings", static_cast<long long>(lattice.stableMatchings)),
                             cell("rotations", rotations)},
                            "each rotation makes one more stable matching");
        // With 3 rotations there can be at most 8 stable matchings. The test is skipped from 62
        // rotations on, so the shift stays far below the width of a 64-bit count.
        if (rotations < 62 && lattice.stableMatchings > (std::size_t{1} << rotations))
            return disagree({cell("stable_matchings", static_cast<long long>(lattice.stableMatchings)),
                             cell("rotations", rotations)},
                            "an instance has at most 2^rotations stable matchings");
    }
    // With a single stable matching, every optimum is that matching's cost, and so is a stable
    // swap matching.
    if (oneStableMatching(lattice)) {
        // Reports the column that proved there was a single matching: rotations when the optima
        // exist, the count otherwise.
        const Cell why = optima ? cell("rotations", optima->rotations)
                                : cell("stable_matchings", static_cast<long long>(lattice.stableMatchings));
        if (lattice.optimumEgalitarian != gs.egalitarian)
            return disagree({why, cell("optimum_egalitarian", lattice.optimumEgalitarian),
                             cell("gs_egalitarian", gs.egalitarian)},
                            "the one stable matching is Gale–Shapley's");
        if (optima && optima->optimumRegret != gs.regret)
            return disagree({why, cell("optimum_regret", optima->optimumRegret), cell("gs_regret", gs.regret)},
                            "the one stable matching is Gale–Shapley's");
        if (optima && optima->optimumSexEquality != gs.sexEquality)
            return disagree({why, cell("optimum_sex_equality", optima->optimumSexEquality),
                             cell("gs_sex_equality", gs.sexEquality)},
                            "the one stable matching is Gale–Shapley's");
        if (swapStable && !r.sameAsGaleShapley)
            return disagree({why, cell("blocking_pairs", 0LL), flagCell("same_as_gs", false)},
                            "the swap method's stable matching is the one there is, Gale–Shapley's");
    }
    return {};
}

// For each dynamics it first checks the steps against the chosen start. Then, if the dynamics
// ended stable with costs, it checks those costs against Gale–Shapley's, the women-optimal
// matching's and the optima. Finally it compares the dynamics with each other: a single-matching
// result beside another place, or beside a swap matching that differs from Gale–Shapley's, is
// refused.
Expected<void> checkDynamicsAgreement(const TrialResult& r, DynamicsStartKind start)
{
    const MatchingCosts& gs = r.galeShapleyCosts;
    // Null when there is no lattice or the lattice has no optima; the women-optimal checks are
    // then skipped.
    const TrialOptima* optima = r.lattice && r.lattice->optima ? &*r.lattice->optima : nullptr;
    const TrialDynamics* only = nullptr;      // a dynamics that found the one stable matching
    const TrialDynamics* elsewhere = nullptr; // one that found a stable matching with others beside it
    const TrialDynamics* womenOptimal = nullptr;
    for (const TrialDynamics& d : r.dynamics) {
        const std::string name = dynamicsName(d.kind) + "_";
        const Cell place{name + "place", placeName(d.place)};
        // Every dynamics starts on the swap method's first matching: one that makes no step
        // starts on a stable matching, where the swap loop finds no swap and ends stable, and
        // the other way round; it then ends on the swap method's matching.
        // A stable optimum as the start (--start men-optimal or women-optimal) leaves nothing to do.
        if (start != DynamicsStartKind::Greedy && d.steps != 0)
            return disagree({cell(name + "steps", d.steps)},
                            "the dynamics start on a stable matching (--start " + startName(start) + ") and make no step");
        // The swap method made no swap and ended stable, so its first matching, where the dynamics
        // start, was already stable.
        const bool startStable = r.swapCount == 0 && r.blockingPairs == 0;
        if (start == DynamicsStartKind::Greedy && (d.steps == 0) != startStable)
            return disagree({cell(name + "steps", d.steps), cell("swaps", r.swapCount), cell("blocking_pairs", r.blockingPairs)},
                            "the dynamics start where the swap method does, and make no step exactly when the swap "
                            "method ends there without a swap on a stable matching");
        // Compares only the men's and women's costs, which are all that SideCosts carry.
        if (start == DynamicsStartKind::Greedy && d.steps == 0 && d.costs
            && (d.costs->men != r.swapCosts.men || d.costs->women != r.swapCosts.women))
            return disagree({cell(name + "steps", 0LL), cell(name + "cost_men", d.costs->men), cell("swap_men", r.swapCosts.men)},
                            "a dynamics that makes no step ends on the swap method's matching");
        // A dynamics that did not end stable, or has no costs, skips every bound. It is never
        // recorded in only, elsewhere or womenOptimal.
        if (!d.stable || !d.costs)
            continue;
        const SideCosts costs = *d.costs;
        const Cell men = cell(name + "cost_men", costs.men);
        const Cell women = cell(name + "cost_women", costs.women);
        if (costs.men < gs.men)
            return disagree({men, cell("gs_men", gs.men)}, "no stable matching is better for the men than Gale–Shapley's");
        if (costs.women > gs.women)
            return disagree({women, cell("gs_women", gs.women)}, "no stable matching is worse for the women than Gale–Shapley's");
        if (!placeIsMenOptimal(d.place) && costs.men == gs.men)
            return disagree({place, men, cell("gs_men", gs.men)},
                            "a stable matching as good for the men as Gale–Shapley's is the men-optimal one");
        if (optima) {
            const MatchingCosts& wo = optima->womenOptimalCosts;
            if (costs.men > wo.men)
                return disagree({men, cell("wo_men", wo.men)},
                                "no stable matching is worse for the men than the women-optimal one");
            if (costs.women < wo.women)
                return disagree({women, cell("wo_women", wo.women)},
                                "no stable matching is better for the women than the women-optimal one");
            // The women's cost must equal the women-optimal one exactly when the place says
            // women-optimal or only.
            if (placeIsWomenOptimal(d.place) != (costs.women == wo.women))
                return disagree({place, women, cell("wo_women", wo.women)},
                                placeIsWomenOptimal(d.place)
                                    ? "the women-optimal matching has its costs"
                                    : "a stable matching as good for the women as the women-optimal one is that one");
            // The sex-equality optimum bounds this matching only when the count is complete,
            // because it is taken over the matchings counted.
            if (r.lattice->complete && std::abs(costs.men - costs.women) < optima->optimumSexEquality)
                return disagree({men, women, cell("optimum_sex_equality", optima->optimumSexEquality)},
                                "no stable matching is more equal than the optimum");
        }
        // The egalitarian optimum is compared whenever a lattice exists, even one without optima.
        if (r.lattice && costs.men + costs.women < r.lattice->optimumEgalitarian)
            return disagree({men, women, cell("optimum_egalitarian", r.lattice->optimumEgalitarian)},
                            "no stable matching costs less than the egalitarian optimum");
        (d.place == StablePlace::Only ? only : elsewhere) = &d;
        // Two dynamics on the women-optimal matching must have the same costs; each is compared
        // with the last one recorded. Both costs are engaged here, because only dynamics with
        // costs get this far.
        if (d.place == StablePlace::WomenOptimal) {
            if (womenOptimal && womenOptimal->costs != d.costs)
                return disagree({cell(dynamicsName(womenOptimal->kind) + "_cost_men", womenOptimal->costs->men), men},
                                "both ended on the women-optimal matching");
            womenOptimal = &d;
        }
    }
    // only and elsewhere each hold the last dynamics of their kind, so one example of each is
    // enough to show the contradiction.
    if (only && elsewhere)
        return disagree({{dynamicsName(only->kind) + "_place", placeName(only->place)},
                         {dynamicsName(elsewhere->kind) + "_place", placeName(elsewhere->place)}},
                        "an instance with one stable matching has no other");
    if (only && r.blockingPairs == 0 && !r.sameAsGaleShapley)
        return disagree({{dynamicsName(only->kind) + "_place", placeName(only->place)},
                         cell("blocking_pairs", 0LL),
                         flagCell("same_as_gs", false)},
                        "the swap method's stable matching is the one there is, Gale–Shapley's");
    return {};
}

// Runs the three checks in order: swap, then lattice with the plan's lattice cap, then dynamics
// with the plan's start. The first problem is returned.
Expected<void> checkRowAgreement(const TrialResult& r, const ExperimentPlan& plan)
{
    if (Expected<void> swap = checkSwapAgreement(r); !swap)
        return swap;
    if (Expected<void> lattice = checkLatticeAgreement(r, plan.trialOptions().latticeCap); !lattice)
        return lattice;
    return checkDynamicsAgreement(r, plan.dynamicsPlan.start);
}

} // namespace stablematch
