#pragma once

#include "engine/preference_tables.h"

#include <cstdint>

namespace stablematch {

// One random instance run through both methods, as a RUN would, without any text.
struct TrialResult {
    int n = 0;
    int trial = 0;             // 0-based, within its size
    std::uint64_t seed = 0;    // the instance's own seed: `stablematch-cli --n N --seed SEED` draws it again
    int swapCount = 0;         // swaps of the program's method
    std::int64_t steps = 0;    // men examined by the swap loop
    bool limitReached = false; // the swap limit stopped the loop
    int blockingPairs = 0;     // of the swap method's final matching; 0 means stable
    bool sameAsGaleShapley = false;
    int galeShapleyCount = 0;  // accepted proposals
    double seconds = 0;        // processor time of both methods on their thread, without the draw
};

// The seed of one instance, so that every instance can be drawn on its own, in any order.
// Different (n, trial) pairs of one experiment always get different seeds.
[[nodiscard]] std::uint64_t trialSeed(std::uint64_t experimentSeed, int n, int trial);

// Draws the instance with the program's random instance (from the instance's own seed), runs
// the greedy matching and the swap loop up to maxSwaps (which must be positive), counts the
// final matching's blocking pairs, then runs Gale–Shapley. tables is scratch space.
[[nodiscard]] TrialResult runTrial(PreferenceTables& tables, int n, int trial, std::uint64_t experimentSeed,
                                   int maxSwaps);

} // namespace stablematch
