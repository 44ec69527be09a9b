#pragma once

#include "analysis/dynamics.h"
#include "analysis/instance_analysis.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace stablematch {

// The analysis of one instance for machines: what `analyse --json` prints and the Python
// module returns as a dict, made here once so that both front ends name every field alike.

// Fields: n; interrupted (null, or the part a stop request ended: "gale_shapley",
// "stable_optima", "enumeration" or "swap_method"; a part after it is null); swap_method
// {matching, swaps, steps, stopped_by ("no swap left", "limit", "interrupted" or, for a cycle
// that a limit of 0 or below never stops, "never", with swaps and steps null and matching the
// cycle's first), cycle (null or {start, period, period_steps}), cycle_search (null, or
// {bound, note: "no cycle within BOUND swaps"} when the search for the cycle stopped at its
// bound, or "... (the search was interrupted there)", so that whether it cycles is not known),
// costs, blocking_pairs (count), stable, nearest_stable (null or {matching, distance}); of an
// interrupted swap method the last four are null}; gale_shapley {matching,
// accepted_proposals, proposals (in all), costs, is_men_optimal}; stable_matchings {count,
// complete, interrupted (a signal ended the enumeration: count is a lower bound), rotations,
// and men_optimal, women_optimal, egalitarian, minimum_regret, sex_equal, each {matching,
// costs}}. costs: {men, women, egalitarian, sex_equality, regret}. A matching is the woman of
// man 1..n. analyse --help, the manual page and the Python docstring list the same fields:
// keep them together.
[[nodiscard]] nlohmann::json analysisJson(const InstanceAnalysis& analysis);

// Parts of that JSON that other reports share: costs, and a swap run's matching, swaps,
// steps, stopped_by, cycle and cycle_search as swap_method gives them.
[[nodiscard]] nlohmann::json costsJson(const MatchingCosts& costs);
[[nodiscard]] nlohmann::json swapRunJson(const SwapRunResult& run);

// "no cycle within 1000000 swaps": what the console's report says when the search for the
// cycle reached its bound; cycleSearchNote adds " (the search was interrupted there)" when a
// stop request ended it there, as cycle_search's note says. Expects run.cycleSearchReached.
[[nodiscard]] std::string noCycleWithin(int bound);
[[nodiscard]] std::string cycleSearchNote(const SwapRunResult& run);

// The "dynamics" object of analyse --json, keyed by name ("random-swap", ...), each with
// matching (the woman of man 1..n, 0 for single), steps, stable, stopped_by ("stable",
// "limit", "cycle", "not blocking" or "interrupted"), place ("only", "men-optimal",
// "women-optimal", "other" or "not stable"), blocking_pairs, singles, costs (null when someone
// is single), cycle ({start, period} with "cycle", else null) and not_blocking ([man, woman],
// the given pair that ended the run, with "not blocking", else null). A dynamics interrupted
// before its first move has matching, blocking_pairs and singles null.
[[nodiscard]] nlohmann::json dynamicsJson(const std::vector<DynamicsOutcome>& outcomes);

} // namespace stablematch
