#pragma once

#include "analysis/dynamics.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <vector>

namespace stablematch {

// Lines for people after the analysis report, one dynamics a paragraph: steps, how it
// stopped, where its final matching stands and its costs.
void printDynamicsReport(std::ostream& out, const std::vector<DynamicsOutcome>& outcomes, long long maxSteps);

// The "dynamics" object of analyse --json, keyed by name ("random-swap", ...), each with
// matching (the woman of man 1..n, 0 for single), steps, stable, stopped_by ("stable",
// "limit", "cycle" or "interrupted"), place ("only", "men-optimal", "women-optimal", "other" or "not
// stable"), blocking_pairs, singles and costs (null when someone is single). A dynamics
// interrupted before its first move has matching, blocking_pairs and singles null.
[[nodiscard]] nlohmann::json dynamicsJson(const std::vector<DynamicsOutcome>& outcomes);

} // namespace stablematch
