#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"
#include "experiment/trial.h"

#include <cstddef>

namespace stablematch {

// What the columns of one CSV row must agree on with each other, for a row whose columns
// readCsvRow has read one by one (each within its domain): relations that every result of
// runTrial satisfies, so that a row edited or spoiled in a way each column alone allows (a
// same_as_gs set to 1, a blocking_pairs set to 0, a dynamics' place changed) is refused
// rather than merged or resumed. Each returns the first disagreement found, naming the
// columns with their values and the reason:
//   "columns same_as_gs (1), swap_men (2400) and gs_men (600) disagree: the swap method's
//   matching is Gale–Shapley's, so it costs the same"

// The swap method's columns and Gale–Shapley's.
[[nodiscard]] Expected<void> checkSwapAgreement(const TrialResult& r);

// The lattice's columns (with --lattice; none without) with the methods' ones. cap is the
// count's --cap.
[[nodiscard]] Expected<void> checkLatticeAgreement(const TrialResult& r, std::size_t cap);

// Each dynamics' columns with the swap method's, Gale–Shapley's, the lattice's and the
// other dynamics', for dynamics that started at start (--start): from the greedy matching a
// run makes no step exactly when the swap method ends there, from a stable optimum none.
[[nodiscard]] Expected<void> checkDynamicsAgreement(const TrialResult& r, DynamicsStartKind start = DynamicsStartKind::Greedy);

// The three above, in that order, for a row of plan.
[[nodiscard]] Expected<void> checkRowAgreement(const TrialResult& r, const ExperimentPlan& plan);

} // namespace stablematch
