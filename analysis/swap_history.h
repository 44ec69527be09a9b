#pragma once

#include "analysis/swap_cycle.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace stablematch {

// One recorded run of the swap loop: where it started, which two men exchanged women at each
// swap and after how many steps, and the cycle if one was found. Each swap changes exactly
// two entries of the matching, so any matching of the run can be rebuilt from the start.
struct SwapHistory {
    Matching start;
    std::vector<std::array<int, 2>> swaps; // swaps[k - 1]: the two men of swap k
    std::vector<std::int64_t> stepsAtSwap; // stepsAtSwap[k - 1]: the steps up to swap k
    std::int64_t steps = 0;                // steps of the run
    int swapsMade = 0;                     // swaps of the run: more than recorded when it ran on past its cycle
    std::optional<SwapCycle> cycle;
    bool stopped = false; // a stop request ended the loop (see runSwapAlgorithm)

    [[nodiscard]] int swapCount() const { return static_cast<int>(swaps.size()); }
    // The matching right after swap count (0: the start). Expects 0 <= count <= swapCount().
    [[nodiscard]] Matching matchingAt(int count) const;
};

// What the recording does once the cycle is found.
enum class AfterCycle {
    Stop,  // end the loop at that step
    RunOn, // let the loop run every swap to its own end, recording no more
};

// Runs runSwapAlgorithm(tables, maxSwaps), recording every swap, and finds the step whose
// swap brings back a post-swap matching seen since every man was examined. The tables are
// left where the loop stopped. A requested stop ends the loop as runSwapAlgorithm says; what
// was recorded up to there is exact.
[[nodiscard]] SwapHistory recordSwapRun(PreferenceTables& tables, int maxSwaps, AfterCycle after = AfterCycle::Stop,
                                        StopToken stop = {});
// The same with the ranks read from the instance the tables were made for (workTablesFor or
// swapTablesFor).
[[nodiscard]] SwapHistory recordSwapRun(PreferenceTables& tables, const Instance& ranks, int maxSwaps, AfterCycle after,
                                        StopToken stop);

} // namespace stablematch
