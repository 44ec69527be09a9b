#pragma once

#include "analysis/swap_cycle.h"
#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/problem.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace stablematch {

// What the run read from the three boxes, once they were checked.
struct RunInput {
    int n = 0;            // Text1, read (a file's instance may have another size: see RunRecord::instance)
    int maxSwaps = 0;     // Text2, read
    std::string fileName; // Text3 as an absolute path, or empty for a random instance
    // The names the data file gives its people, read with its values: none for a random
    // instance or a file without names, and none when they cannot be used (namesProblem says
    // why; the run goes on with the values).
    PeopleNames names;
    std::optional<Problem> namesProblem;
};

// How the run ended, or that it has not yet.
enum class RunEnd {
    InProgress,
    Completed,    // both methods ran; Gale–Shapley's matching is known
    Stopped,      // the user stopped it after a step of the swap loop; Gale–Shapley did not run
    ProgramEnded, // the program ended inside the swap loop
};

// One recorded swap: the man being examined, then the man whose partner he took. Both from
// 1; n is at most MaxPeople, so a byte each keeps a run of millions of swaps small.
using RecordedSwap = std::array<std::uint8_t, 2>;
static_assert(MaxPeople <= std::numeric_limits<RecordedSwap::value_type>::max(),
              "RecordedSwap keeps a man in a byte: widen it before MaxPeople grows past 255");

// Everything one RUN did, filled by the run itself as it goes and read by every view of it:
// the grid, the chart, the replay, the analysis, saved results and Save instance. The swaps
// are kept as pairs of men until the cycle is known; after that nothing grows, since the
// cycle determines every later matching.
struct RunRecord {
    RunInput input;
    Instance instance;
    Matching greedy;                          // the woman of each man, man 1 first
    std::vector<RecordedSwap> swaps;          // swaps[k - 1]: swap k; up to the cycle's end once it is found
    Matching current;                         // the matching after swapCount swaps
    int swapCount = 0;                        // Label5
    std::int64_t steps = 0;                   // men examined by the swap loop
    std::optional<SwapCycle> cycle;           // once the swaps were seen to repeat
    SwapStop swapStop = SwapStop::NoSwapLeft; // why the swap loop ended, once it has
    std::optional<int> ourBlockingPairs;      // the swap method's final matching, once it ended
    std::optional<Matching> galeShapley;
    int galeShapleyCount = 0; // Label7: accepted proposals
    std::optional<int> galeShapleyBlockingPairs;
    RunEnd end = RunEnd::InProgress;

    // The matching right after swap count (0: the greedy one), for 0 <= count <= swapCount;
    // past the recorded swaps it is found in the cycle.
    [[nodiscard]] Matching matchingAt(int count) const;
    // The swap that made swap count, for 1 <= count <= swapCount, found in the cycle when
    // it lies past the recorded swaps.
    [[nodiscard]] RecordedSwap swapAt(int count) const;
    // Whether the matching after swap count lies inside the cycle (from its start on).
    [[nodiscard]] bool inCycle(int count) const { return cycle && count >= cycle->start; }
    // The swap loop as far as the record goes, in the terms of the analysis.
    [[nodiscard]] SwapRunResult swapRun() const;

private:
    // The recorded swap that stands for swap count.
    [[nodiscard]] int recordedIndex(int count) const;
};

} // namespace stablematch
