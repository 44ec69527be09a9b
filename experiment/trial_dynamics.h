#pragma once

#include "analysis/dynamics.h"
#include "analysis/settings.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace stablematch {

// The rank sums of both sides in a perfect matching.
struct SideCosts {
    int men = 0;
    int women = 0;

    friend bool operator==(const SideCosts&, const SideCosts&) = default;
};

// What an experiment keeps of one dynamics run on its instance (--dynamics): the figures of
// `analyse --dynamics` that its CSV has columns for.
struct TrialDynamics {
    DynamicsKind kind = DynamicsKind::RandomSwap;
    long long steps = 0;
    bool stable = false; // reached a stable matching within the step limit
    StablePlace place = StablePlace::NotStable;
    int blockingPairs = 0;          // of the final matching, single people's included
    int singles = 0;                // single men in the final matching
    std::optional<SideCosts> costs; // when nobody is single

    friend bool operator==(const TrialDynamics&, const TrialDynamics&) = default;
};

// Runs each of kinds on the instance from start (the greedy matching the swap method starts from),
// with at most maxSteps steps, seeded with seed: the instance's own seed, which is what `analyse
// --seed` gives the dynamics when --dynamics-seed is not given, so that analyse repeats the row.
// Each kind draws a stream of its own from that seed (see runDynamics). The final matchings are
// placed against menOptimal and the women-optimal stable matching, which Gale–Shapley with the
// women proposing finds in tables: their contents are lost. stop: see StopToken.
[[nodiscard]] std::vector<TrialDynamics> runTrialDynamics(PreferenceTables& tables, const Instance& instance,
                                                          const Matching& start, const Matching& menOptimal,
                                                          std::span<const DynamicsKind> kinds, std::uint64_t seed,
                                                          long long maxSteps, StopToken stop = {});

} // namespace stablematch
