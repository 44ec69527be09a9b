#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <cstdint>

namespace stablematch {

// What the swap loop asks of its caller. The engine knows nothing of windows or text: the
// run shows the count, hands the window its events and asks the pause question here.
// One swap: man, being examined, took woman from her partner, who received man's former
// woman. Men and women from 1.
struct SwapMove {
    int man = 0;
    int partner = 0;
    int woman = 0;       // the woman man took
    int formerWoman = 0; // the woman man had, now partner's
};

class SwapObserver {
public:
    // EndProgram stops the loop because the program is ending; Stop stops it because the
    // user asked for the run to end there.
    enum class Verdict { Continue, EndProgram, Stop };

    virtual ~SwapObserver() = default;
    // Called right after every swap, with the matching in pairTable row 2 and the new count.
    virtual void swapped(const PreferenceTables& tables, int swapCount) = 0;
    // Called right before swapped, with who exchanged whom; most observers need only the tables.
    virtual void moved(const SwapMove& /*move*/) {}
    // Called at the end of every step, swap or not. EndProgram and Stop end the loop at once.
    virtual Verdict stepEnded(int swapCount) = 0;
};

struct SwapOutcome {
    int swapCount = 0;
    std::int64_t steps = 0;    // men examined, one per step
    bool programEnded = false; // the observer asked to end the program mid-loop
    bool stopped = false;      // the observer or the stop token stopped the run after a step (or before the first)
};

// Improves the greedy matching in pairTable row 2 one swap at a time, as described at the
// loop in swap_algorithm.cpp. Stops when the examination reaches man 0, when the count
// equals maxSwaps after a step, or when the observer ends the program or stops the run. The count is compared
// after every step, so a limit of 0 stops the loop after its first step if that step makes no
// swap; once a swap is made, a limit of 0 or below is never reached. Expects a valid instance: each row of both matrices holds each rank 1..n
// once and row 2 of pairTable is a perfect matching (as greedyInitialMatching leaves it).
// A requested stop (see StopToken) ends the loop like the observer's Stop, after the step in
// progress unless that step ended the loop anyway; requested while the loop's index is
// built, before the first step. Either way the tables and the outcome are exact up to there.
SwapOutcome runSwapAlgorithm(PreferenceTables& tables, int maxSwaps, SwapObserver& observer, StopToken stop = {});

// The same loop reading the ranks from ranks, the instance the tables were made for, rather
// than from malePref and femalePref, which then need not hold them (see workTablesFor and
// swapTablesFor): the console's analysis keeps one copy of a large instance. Its index holds
// the first quarter of each man's list, 1 byte per n².
SwapOutcome runSwapAlgorithm(PreferenceTables& tables, const Instance& ranks, int maxSwaps, SwapObserver& observer,
                             StopToken stop = {});

} // namespace stablematch
