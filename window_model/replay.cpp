/*
 * Turns a recorded swap run into the frames the window steps through: frame 0 is the greedy
 * matching, frames 1 to swapCount the matchings after each swap, and one frame more for
 * Gale–Shapley's when the record has it. matching keeps a single matching and the swap count it
 * belongs to, walking forward or back one swap at a time. explanation uses both frame and matching
 * to word a swap from the men it exchanged.
 */
#include "window_model/replay.h"

#include "window_model/people_names.h"
#include "window_model/wording.h"

#include <cstdlib>
#include <utility>

namespace stablematch {

namespace {

std::string replaySwaps(long long count) { return counted(count, wording("Replay", "%1 swap"), wording("Replay", "%1 swaps")); }

} // namespace

Replay::Replay(std::shared_ptr<const RunRecord> record) : m_record(std::move(record)), m_matching(m_record->greedy) {}

// Five swaps and a Gale–Shapley matching give 7 frames: greedy, five swaps, Gale–Shapley.
int Replay::frameCount() const { return m_record->swapCount + 1 + (m_record->galeShapley ? 1 : 0); }

ReplayFrame Replay::frame(int index) const
{
    const RunRecord& record = *m_record;
    ReplayFrame frame;
    // Any index past the swaps is Gale–Shapley's frame, carrying the swap method's count.
    if (index > record.swapCount) {
        frame.kind = ReplayFrame::Kind::GaleShapley;
        frame.swap = record.swapCount;
        return frame;
    }
    frame.kind = index == 0 ? ReplayFrame::Kind::Greedy : ReplayFrame::Kind::Swap;
    frame.swap = index;
    frame.inCycle = record.inCycle(index);
    if (index > 0) {
        const RecordedSwap swap = record.swapAt(index);
        frame.men[0] = swap[0];
        frame.men[1] = swap[1];
    }
    return frame;
}

const Matching& Replay::matching(int index)
{
    const RunRecord& record = *m_record;
    if (index > record.swapCount)
        return *record.galeShapley;
    // A step is its own inverse: the same two men exchange their women back.
    const auto exchange = [this](int count) {
        const RecordedSwap swap = m_record->swapAt(count);
        // Men are numbered from 1; the matching is indexed by man - 1.
        std::swap(m_matching[static_cast<std::size_t>(swap[0] - 1)], m_matching[static_cast<std::size_t>(swap[1] - 1)]);
    };
    // A jump longer than the stored swaps starts from record.matchingAt; with m_at set to index
    // the walks below then do nothing.
    if (std::abs(index - m_at) > static_cast<int>(record.swaps.size())) {
        m_matching = record.matchingAt(index);
        m_at = index;
    }
    // Forward applies swap m_at + 1; backward undoes swap m_at. From 3 to 1 this exchanges swap 3,
    // then swap 2.
    for (; m_at < index; ++m_at)
        exchange(m_at + 1);
    for (; m_at > index; --m_at)
        exchange(m_at);
    return m_matching;
}

std::string Replay::explanation(int index, const PeopleNames& names)
{
    const ReplayFrame shown = frame(index);
    switch (shown.kind) {
    case ReplayFrame::Kind::Greedy:
        return wording("Replay", "The greedy matching: each man in turn took the woman he ranks highest among those still free.");
    case ReplayFrame::Kind::GaleShapley:
        return wording("Replay",
                       "Gale–Shapley's matching: the men proposed in turn, and each woman kept the best proposal so far.");
    case ReplayFrame::Kind::Swap:
        break;
    }
    const Instance& instance = m_record->instance;
    const int man = shown.men[0];
    const int partner = shown.men[1];
    // After the swap the examined man holds the woman he took, and the other man holds the one he
    // gave up.
    const Matching& after = matching(index);
    const int woman = after[static_cast<std::size_t>(man - 1)];
    const int former = after[static_cast<std::size_t>(partner - 1)];
    // %1 and %7 each appear twice, so the same two men are named at the start and at the end.
    std::string text = fill(wording("Replay", "Man %1, examined, looked at woman %2, whom he ranks %3, above his partner, "
                                              "woman %4 (rank %5); she ranks him %6, above her partner, man %7 (rank %8), so "
                                              "men %1 and %7 exchanged partners."),
                            {personInSentence(names.men, man), personInSentence(names.women, woman),
                             std::to_string(instance.maleRank(man, woman)), personInSentence(names.women, former),
                             std::to_string(instance.maleRank(man, former)), std::to_string(instance.femaleRank(woman, man)),
                             personInSentence(names.men, partner), std::to_string(instance.femaleRank(woman, partner))});
    // The cycle sentence is added only to frames inside a detected cycle.
    if (shown.inCycle && m_record->cycle)
        text += fill(wording("Replay", " Inside the cycle: from swap %1 the same matchings come back every %2."),
                     {std::to_string(m_record->cycle->start), replaySwaps(m_record->cycle->period)});
    return text;
}

std::string cycleNotice(const SwapCycle& cycle, int maxSwaps)
{
    // A limit of zero or less never stops the run, so only the user can.
    if (maxSwaps <= 0)
        return fill(wording("Replay", "From swap %1 the same matchings come back every %2; with this limit the run will "
                                      "never end — STOP ends it."),
                    {std::to_string(cycle.start), replaySwaps(cycle.period)});
    return fill(wording("Replay", "From swap %1 the same matchings come back every %2; only the limit of %3 ends the run."),
                {std::to_string(cycle.start), replaySwaps(cycle.period), replaySwaps(maxSwaps)});
}

std::string stoppedText(int swapCount) { return fill(wording("Replay", "Stopped after %1"), {replaySwaps(swapCount)}); }

} // namespace stablematch
