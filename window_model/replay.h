#pragma once

#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "run/run_record.h"

#include <memory>
#include <string>

namespace stablematch {

// One matching of a run, as the replay shows it.
struct ReplayFrame {
    enum class Kind { Greedy, Swap, GaleShapley };

    Kind kind = Kind::Greedy;
    int swap = 0;         // the swaps made before it; for Gale–Shapley's, the swap method's count
    bool inCycle = false; // a swap method's matching that lies inside the cycle of its swaps
    int men[2] = {0, 0};  // for a swap: the man examined, then the man whose partner he took
};

// The frames of a recorded run: the greedy matching, the matching after each swap, then
// Gale–Shapley's when the run got that far. Steps through them from the record alone: each
// swap exchanges the women of two men, so moving one frame costs two entries, and a jump
// costs at most the recorded swaps. The record must outlive the replay and may still be
// growing; frameCount follows it.
class Replay {
public:
    explicit Replay(std::shared_ptr<const RunRecord> record);

    [[nodiscard]] int frameCount() const;
    // The frame of the swap method's final matching (so far).
    [[nodiscard]] int lastSwapFrame() const { return m_record->swapCount; }
    [[nodiscard]] ReplayFrame frame(int index) const;
    // The matching of a frame, 0 <= index < frameCount().
    [[nodiscard]] const Matching& matching(int index);
    // Why the frame's matching came about, in a sentence: for a swap, whom the examined man
    // looked at, how she ranks him and her partner, and who exchanged partners. The people
    // are named by number, with their names beside (see people_names.h) when names has them.
    [[nodiscard]] std::string explanation(int index, const PeopleNames& names = {});
    [[nodiscard]] const RunRecord& record() const { return *m_record; }

private:
    std::shared_ptr<const RunRecord> m_record;
    int m_at = 0; // the swap count m_matching belongs to
    Matching m_matching;
};

// The sentence that tells of a cycle while the run goes on: where it starts, its period, and
// what the limit will do about it.
[[nodiscard]] std::string cycleNotice(const SwapCycle& cycle, int maxSwaps);

// Where the verdicts go when the user stopped the run: "Stopped after 1 swap", "… 12 swaps".
[[nodiscard]] std::string stoppedText(int swapCount);

} // namespace stablematch
