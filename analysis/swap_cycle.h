#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <cstdint>
#include <optional>

namespace stablematch {

// Once every man has been examined, the state of the swap loop right after a swap is the
// matching alone (the examination starts again at man n and every flag is set), so the
// first post-swap matching that comes back proves that the swaps repeat forever.
struct SwapCycle {
    int start = 0;                // the swap count of the first matching that recurs
    int period = 0;               // swaps from one visit of that matching to the next
    std::int64_t periodSteps = 0; // steps from one visit to the next
};

enum class SwapStop {
    NoSwapLeft, // the examination reached man 0
    Limit,      // the count equalled the limit after a step
    Never,      // the swaps cycle and a limit of 0 or below never stops them
    Stopped,    // the user stopped the run after a step (a front end that recorded it, or a stop request)
};

// The end of a swap run as runSwapAlgorithm would leave it. For SwapStop::Never the run has
// no end: matching, swaps and steps then describe the cycle's start, the state it keeps
// coming back to.
struct SwapRunResult {
    Matching matching;
    int swaps = 0;
    std::int64_t steps = 0;
    SwapStop stoppedBy = SwapStop::NoSwapLeft;
    std::optional<SwapCycle> cycle; // set when the swaps were seen to repeat
    // Set to the search's bound when the search for the cycle beyond the limit (see
    // runSwapMethod) reached it with neither a cycle nor the end of the loop: whether the swaps
    // repeat is then not known.
    std::optional<int> cycleSearchReached;
    // A stop request, not the bound, ended that search, at swap cycleSearchReached.
    bool cycleSearchStopped = false;
};

// How many swaps runSwapMethod looks through for the cycle unless told otherwise: enough
// for every uniform instance of n up to 1000 tried (their cycles start before swap 60000,
// n = 3000 before 150000), and a bound on the time a large instance takes.
inline constexpr int DefaultCycleSearch = 1000000;

// runSwapAlgorithm(tables, maxSwaps) without running a cycle to the limit: the loop runs
// until it ends by itself, reaches the limit or its swaps are seen to repeat, and in the last
// case jumps straight to the state the limit would stop it in. The tables are left as the
// full run leaves them: the final matching in pairTable row 2 and the examined flags in row
// 1 (for SwapStop::Never, the matching at the cycle's start). cycle is set only when the
// cycle was found before the limit stopped the loop. Expects what runSwapAlgorithm expects
// (usually the tables as greedyInitialMatching leaves them) and n >= 1. stop: see StopToken.
[[nodiscard]] SwapRunResult finishSwapRun(PreferenceTables& tables, int maxSwaps, StopToken stop = {});

// The greedy matching and the swap loop on the instance, with the limit maxSwaps (any int).
// Looks beyond the limit for a cycle, up to swap max(cycleSearch, maxSwaps), so cycle tells
// whether the swaps of this instance repeat forever, even when the limit stops the run
// earlier; when that bound is reached first, cycleSearchReached says so. A limit of 0 or
// below has no final state without the cycle, so then the search has no bound. Expects a
// valid instance with n >= 1 and cycleSearch >= 1.
// A requested stop (see StopToken) leaves a result that says how far the run came: when the
// loop had passed a positive limit, the limit's exact state with cycleSearchReached at the
// swap where the search was stopped (and cycleSearchStopped); otherwise SwapStop::Stopped with the swaps, steps and
// matching of that moment (the matching empty when the greedy matching was not finished).
[[nodiscard]] SwapRunResult runSwapMethod(const Instance& instance, int maxSwaps, int cycleSearch = DefaultCycleSearch,
                                          StopToken stop = {});

} // namespace stablematch
