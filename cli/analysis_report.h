#pragma once

#include "analysis/instance_analysis.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace stablematch {

// A short report for people: the counts, the swap method's cycle and final matching, and a
// table of the costs of each method's matching and of the stable optima. Of an interrupted
// analysis, the parts it has (see InstanceAnalysis::interrupted).
void printAnalysisReport(std::ostream& out, const InstanceAnalysis& analysis);

// The same for machines. Fields: n; interrupted (null, or the part a stop request ended:
// "gale_shapley", "stable_optima", "enumeration" or "swap_method"; a part after it is null);
// swap_method {matching, swaps, steps, stopped_by ("no swap left", "limit", "interrupted" or,
// for a cycle that a limit of 0 or below never stops, "never", with swaps and steps null and
// matching the cycle's first), cycle (null or {start, period, period_steps}), cycle_search
// (null, or {bound, note: "no cycle within BOUND swaps"} when the search for the cycle
// stopped at its bound, or "... (the search was interrupted there)", so that whether it
// cycles is not known), costs, blocking_pairs (count), stable, nearest_stable (null or
// {matching, distance}); of an interrupted swap method the last four are null};
// gale_shapley {matching, accepted_proposals, proposals (in all), costs, is_men_optimal};
// stable_matchings {count, complete, interrupted (a signal ended the enumeration: count is a
// lower bound), rotations, and men_optimal, women_optimal, egalitarian,
// minimum_regret, sex_equal, each {matching, costs}}. costs: {men, women, egalitarian,
// sex_equality, regret}. A matching is the woman of man 1..n. analyse --help lists the same
// fields: keep the two together.
[[nodiscard]] nlohmann::json analysisJson(const InstanceAnalysis& analysis);

// Parts of that JSON that other reports share: costs, and a swap run's matching, swaps,
// steps, stopped_by and cycle as swap_method gives them.
[[nodiscard]] nlohmann::json costsJson(const MatchingCosts& costs);
[[nodiscard]] nlohmann::json swapRunJson(const SwapRunResult& run);

} // namespace stablematch
