#pragma once

#include "experiment/summary.h"

#include <nlohmann/json.hpp>

#include <string>

namespace stablematch {

// The summary as JSON: {"command": the line that runs the same experiment (without its
// "# "), "sizes": [one object per model and size]}. Each size has model, n, trials, and for
// every figure of the printed summary an object {value, low, high} with its 95% interval
// (mean_swaps, median_swaps, share_limit, share_cycles, share_unstable, mean_blocking_pairs,
// share_same_as_gs, mean_gs, mean_gs_proposals, mean_swap_egalitarian, mean_gs_egalitarian,
// and with --lattice mean_stable_matchings and mean_optimum_egalitarian, else null), the
// figures without one (p95_swaps, median_cycle_start, median_cycle_period, or null, and
// mean_milliseconds), and the theory printed beside them for the uniform model, else null
// (n_h_n and n_ln_n_over_e, the asymptotic forms; exact_expected_stable_matchings where
// tabulated). With --lattice, lattice_trials counts the instances whose stable matchings were
// counted and capped_stable_matchings those whose count stopped at --cap; when that is
// above 0, mean_stable_matchings has "lower_bound": true (it always has the key).
// Intervals are clamped to what each figure can be (a mean of counts never below 0).
// With --dynamics, "dynamics" holds an object per dynamics, keyed by its name: share_stable,
// mean_steps (over the runs that reached a stable matching; null when none did) and places,
// the share of all runs at each place ("only", "men-optimal", "women-optimal", "other",
// "not stable"), each as {value, low, high}.
[[nodiscard]] nlohmann::json summaryJsonValue(const std::vector<SizeSummary>& summaries, const std::string& command);
// The same as text, as --summary-json writes it: indented by two, ending in a line feed.
[[nodiscard]] std::string summaryJson(const std::vector<SizeSummary>& summaries, const std::string& command);

} // namespace stablematch
