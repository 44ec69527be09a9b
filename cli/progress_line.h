#pragma once

#include "engine/stop_token.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <thread>

namespace stablematch {

// Shows a long computation's Progress on one line of standard error, redrawn in place about
// four times a second while the object lives: the part, what it has counted and how fast
// ("swap method: 41200 swaps, 8300 a second, 0:05"). Only on a terminal: when standard error
// is not one nothing is written at all, so that pipes, files and tests see the same output as
// before. The line is cleared when the object goes, before the report is printed.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool terminal);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // What the computation's StopToken carries, for the loops to write into.
    [[nodiscard]] Progress* progress() { return m_terminal ? &m_progress : nullptr; }

private:
    using Clock = std::chrono::steady_clock;

    void watch();
    void show(Clock::time_point now);

    std::ostream& m_err;
    bool m_terminal;
    Progress m_progress;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_shown = false;
    const char* m_phase = nullptr;
    Clock::time_point m_phaseStart;
    Clock::time_point m_lastTime;
    std::int64_t m_lastCount = 0;
    double m_rate = 0;
    std::thread m_thread;
};

} // namespace stablematch
