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

// Where a run in a deterministic order came back to a matching it had met: the first step whose
// matching comes back, and how many steps later it does (DynamicsResult's cycleStart and
// cyclePeriod).
struct DynamicsCycle {
    long long start = 0;
    long long period = 0;

    friend bool operator==(const DynamicsCycle&, const DynamicsCycle&) = default;
};

// Where an experiment's dynamics start and how they pick the next blocking pair (--start,
// --order): the choices that hold for every instance. A matching or a sequence of pairs given
// belongs to one instance and is not among them.
struct TrialDynamicsPlan {
    DynamicsStartKind start = DynamicsStartKind::Greedy; // Greedy, MenOptimal or WomenOptimal
    DynamicsOrder order = DynamicsOrder::Random;         // Random or First

    friend bool operator==(const TrialDynamicsPlan&, const TrialDynamicsPlan&) = default;
};

// What an experiment keeps of one dynamics run on its instance (--dynamics): the figures of
// `analyse --dynamics` that its CSV has columns for.
struct TrialDynamics {
    DynamicsKind kind = DynamicsKind::RandomSwap;
    long long steps = 0; // moves made; with a cycle, up to the step where it was seen
    bool stable = false; // reached a stable matching within the step limit
    StablePlace place = StablePlace::NotStable;
    int blockingPairs = 0;          // of the final matching, single people's included
    int singles = 0;                // single men in the final matching
    std::optional<SideCosts> costs; // when nobody is single
    // Run in a deterministic order (--order lowest): a matching met again was then seen, and
    // ends the run as a cycle; otherwise only the limit stops a run short of stability.
    bool deterministic = false;
    std::optional<DynamicsCycle> cycle{}; // the run cycled: neither stable nor cut by the limit

    friend bool operator==(const TrialDynamics&, const TrialDynamics&) = default;
};

// Runs each of kinds on the instance from the start plan.start names (greedy: the greedy matching
// the swap method starts from; men-optimal: menOptimal; women-optimal: the women-optimal stable
// matching, which Gale–Shapley with the women proposing finds in tables: their contents are
// lost) in plan.order, with at most maxSteps steps, seeded with seed: the instance's own seed,
// which is what `analyse --seed` gives the dynamics when --dynamics-seed is not given, so that
// analyse repeats the row. Each kind draws a stream of its own from that seed (see runDynamics).
// The final matchings are placed against both optima. stop: see StopToken.
[[nodiscard]] std::vector<TrialDynamics> runTrialDynamics(PreferenceTables& tables, const Instance& instance,
                                                          const Matching& greedy, const Matching& menOptimal,
                                                          std::span<const DynamicsKind> kinds, const TrialDynamicsPlan& plan,
                                                          std::uint64_t seed, long long maxSteps, StopToken stop = {});

} // namespace stablematch
