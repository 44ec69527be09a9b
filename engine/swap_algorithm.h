#pragma once

#include "engine/preference_tables.h"

#include <cstdint>

namespace stablematch {

// What the swap loop asks of its caller. The engine knows nothing of windows or text: the
// run shows the count, hands the window its events and asks the pause question here.
class SwapObserver {
public:
    enum class Verdict { Continue, EndProgram };

    virtual ~SwapObserver() = default;
    // Called right after every swap, with the matching in pairTable row 2 and the new count.
    virtual void swapped(const PreferenceTables& tables, int swapCount) = 0;
    // Called at the end of every step, swap or not. EndProgram stops the loop at once.
    virtual Verdict stepEnded(int swapCount) = 0;
};

struct SwapOutcome {
    int swapCount = 0;
    std::int64_t steps = 0;    // men examined, one per step
    bool programEnded = false; // the observer asked to end the program mid-loop
};

// Improves the greedy matching in pairTable row 2 one swap at a time, as described at the
// loop in swap_algorithm.cpp. Stops when the examination reaches man 0, when the count
// equals maxSwaps after a step, or when the observer ends the program. The count is compared
// after every step, so a limit of 0 stops the loop after its first step if that step makes no
// swap; once a swap is made, a limit of 0 or below is never reached. Expects a valid instance: each row of both matrices holds each rank 1..n
// once and row 2 of pairTable is a perfect matching (as greedyInitialMatching leaves it).
SwapOutcome runSwapAlgorithm(PreferenceTables& tables, int maxSwaps, SwapObserver& observer);

} // namespace stablematch
