#pragma once

#include <chrono>

namespace stablematch {

// When a window running the swap loop on its own thread hands the user's clicks their turn,
// brings its labels and live views up to date, and redraws the slower Analysis page. The swap
// loop ends a step every few dozen nanoseconds to a few microseconds, so the clock is read
// only every StepsPerLook steps (a fraction of a millisecond at the slowest) and events are
// handled once an EventInterval. A frame is shown at most once a FrameInterval, and never
// sooner than FrameShare times its own cost after the last one, so that drawing takes a
// bounded share of the run however slow drawing is on the machine.
class RunPace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int StepsPerLook = 64;
    static constexpr Clock::duration EventInterval = std::chrono::milliseconds(1);
    static constexpr Clock::duration FrameInterval = std::chrono::milliseconds(16);
    static constexpr int FrameShare = 8;
    static constexpr Clock::duration AnalysisInterval = std::chrono::milliseconds(500);

    // A new run: the first step looks at the clock, and everything is due at once.
    void restart();
    // At the end of every step: whether to read the clock now.
    [[nodiscard]] bool look()
    {
        if (m_untilLook > 0) {
            --m_untilLook;
            return false;
        }
        m_untilLook = StepsPerLook - 1;
        return true;
    }
    // Whether the events are due at now; when they are, the next turn is an interval away.
    [[nodiscard]] bool eventsDue(Clock::time_point now);
    [[nodiscard]] bool frameDue(Clock::time_point now) const { return now >= m_nextFrame; }
    // A frame was shown from start to end (drawing included): the next waits accordingly.
    void frameShown(Clock::time_point start, Clock::time_point end);
    // Whether the Analysis page is due at now; when it is, the next is an interval away.
    [[nodiscard]] bool analysisDue(Clock::time_point now);

private:
    int m_untilLook = 0;
    Clock::time_point m_nextEvents{};
    Clock::time_point m_nextFrame{};
    Clock::time_point m_nextAnalysis{};
};

} // namespace stablematch
