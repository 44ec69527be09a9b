#pragma once

#include "analysis/matching_costs.h"
#include "analysis/settings.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"
#include "experiment/preference_model.h"
#include "experiment/trial_dynamics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace stablematch {

// What an experiment asks of every instance.
struct TrialOptions {
    int maxSwaps = DefaultMaxSwaps;       // positive: the limit is what stops a cycling instance
    bool everySwap = false;               // run every swap up to the limit instead of finishing a cycle from its start
    bool lattice = false;                 // also count the stable matchings and find the egalitarian optimum
    std::size_t latticeCap = DefaultCap;  // the count stops here (then it is a lower bound)
    std::vector<DynamicsKind> dynamics;   // also run these, in this order (--dynamics)
    long long maxSteps = DefaultMaxSteps; // the dynamics' step limit, 1 or more
    TrialDynamicsPlan dynamicsPlan{};     // where the dynamics start and their order (--start, --order)
};

// Where the swaps were seen to repeat, before the limit stopped them.
struct TrialCycle {
    int start = 0;  // the swap count of the first matching that recurs
    int period = 0; // swaps from one visit of it to the next

    friend bool operator==(const TrialCycle&, const TrialCycle&) = default;
};

// The stable optima of the instance beside the egalitarian one, with --lattice.
struct TrialOptima {
    MatchingCosts womenOptimalCosts;
    int optimumRegret = 0;         // the regret of the minimum-regret stable matching
    int optimumSexEquality = 0;    // the smallest sex-equality cost among the matchings counted
                                   // (a bound from above when the count stopped at the cap)
    int rotations = 0;             // of the instance's rotation poset
    int nearestStableDistance = 0; // men whose partner in the swap method's final matching differs
                                   // from theirs in the nearest stable matching; 0 when it is stable

    friend bool operator==(const TrialOptima&, const TrialOptima&) = default;
};

// The stable matchings of the instance, with --lattice.
struct TrialLattice {
    std::size_t stableMatchings = 0; // a lower bound when not complete
    bool complete = true;
    int optimumEgalitarian = 0;        // the egalitarian cost of the egalitarian stable matching
    std::optional<TrialOptima> optima; // always from runTrial; none from a CSV of the first layout

    friend bool operator==(const TrialLattice&, const TrialLattice&) = default;
};

// One random instance run through both methods, as a RUN would, without any text.
struct TrialResult {
    PreferenceModel model;
    int n = 0;
    int trial = 0;          // 0-based, within its model and size
    std::uint64_t seed = 0; // the instance's own seed: for the uniform model, `stablematch-cli --n N --seed SEED` draws it again
    int swapCount = 0;      // swaps of the program's method
    std::int64_t steps = 0; // men examined by the swap loop
    bool limitReached = false; // the swap limit stopped the loop
    std::optional<TrialCycle> cycle;
    int blockingPairs = 0; // of the swap method's final matching; 0 means stable
    bool sameAsGaleShapley = false;
    int galeShapleyCount = 0;       // accepted proposals
    int galeShapleyProposals = 0;   // proposals in all, accepted or not
    MatchingCosts swapCosts;        // of the swap method's final matching
    MatchingCosts galeShapleyCosts; // of Gale–Shapley's (the men-optimal stable matching)
    std::optional<TrialLattice> lattice;
    std::vector<TrialDynamics> dynamics; // one per kind of TrialOptions::dynamics, in its order
    double seconds = 0; // processor time of both methods on their thread, without the draw, the lattice and the dynamics

    // Everything but the time, which is the one figure that differs between two runs.
    [[nodiscard]] bool sameFigures(const TrialResult& other) const;
};

// The seed of one instance, so that every instance can be drawn on its own, in any order.
// Different (n, trial) pairs of one experiment always get different seeds; the model does
// not enter, so each model of a sweep sees the same seeds.
[[nodiscard]] std::uint64_t trialSeed(std::uint64_t experimentSeed, int n, int trial);

// Which instance of an experiment to run.
struct TrialId {
    PreferenceModel model;
    int n = 0;
    int trial = 0;
    std::uint64_t experimentSeed = 0;
};

// Draws the instance from its own seed (see drawInstance), runs the greedy matching and the
// swap loop up to options.maxSwaps, counts the final matching's blocking pairs and costs,
// then runs Gale–Shapley, and with options.lattice the stable matchings. A cycling instance
// is finished from its cycle (see finishSwapRun) unless options.everySwap asks for every
// swap: the result is the same either way. With options.dynamics each of them runs too
// (runTrialDynamics, seeded with the instance's seed). tables is scratch space. stop: see
// StopToken; every part of the trial looks at it, so a stopped trial ends within moments
// (its result is then to be dropped).
[[nodiscard]] TrialResult runTrial(PreferenceTables& tables, const TrialId& which, const TrialOptions& options,
                                   StopToken stop = {});

} // namespace stablematch
