#pragma once

#include "analysis/instance_analysis.h"
#include "datafile/instance_names.h"

#include <string>
#include <vector>

namespace stablematch {

// The analysis of one run in sentences a student can read, for the window's analysis panel.

// Why the swap method stopped: no swap left, the limit, or swaps that cycle (from which swap,
// every how many swaps, and whether the limit came first). maxSwaps is the run's limit.
[[nodiscard]] std::string swapStopText(const SwapRunResult& run, int maxSwaps);

// Where the swap method's final matching stands: stable (Gale–Shapley's own, or how many
// rotations from it), or its blocking pairs and how many of the n men the nearest stable matching gives
// another partner.
[[nodiscard]] std::string finalMatchingText(const SwapMethodAnalysis& swap, int n);

// For people with names (nothing when nobody has one): the pairs of the swap method's final
// matching by name ("1 Adam with 2 Bea, …"), then its blocking pairs likewise when there are
// any; and Gale–Shapley's pairs.
[[nodiscard]] std::string swapPairsText(const SwapMethodAnalysis& swap, const PeopleNames& names);
[[nodiscard]] std::string galeShapleyPairsText(const GaleShapleyAnalysis& galeShapley, const PeopleNames& names);

// Gale–Shapley's count, said to be accepted proposals, and where it ended.
[[nodiscard]] std::string galeShapleyText(const GaleShapleyAnalysis& galeShapley);

// How the two methods' final matchings compare for the men and for the women, by the sums of
// the ranks each side gives its partners.
[[nodiscard]] std::string comparisonText(const InstanceAnalysis& analysis);

// How many stable matchings the instance has, "at least" when the enumeration was capped.
[[nodiscard]] std::string stableCountText(const StableMatchingsAnalysis& stable);

struct CostRow {
    std::string name;
    MatchingCosts costs;
};

// The rows of the costs table: the swap method, Gale–Shapley, then the women-optimal,
// egalitarian, minimum-regret and sex-equal stable matchings.
[[nodiscard]] std::vector<CostRow> costRows(const InstanceAnalysis& analysis);

} // namespace stablematch
