#include "cli/progress_line.h"

#include "cli/progress_report.h"

#include <ostream>

namespace stablematch {

namespace {

// How often the line is redrawn; the first drawing waits as long, so that a quick analysis
// shows nothing.
constexpr auto Interval = std::chrono::milliseconds(250);

} // namespace

ProgressLine::ProgressLine(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal)
{
    if (m_terminal)
        m_thread = std::thread([this] { watch(); });
}

ProgressLine::~ProgressLine()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_shown)
        m_err << "\r\033[K" << std::flush;
}

void ProgressLine::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, Interval, [this] { return m_done; }))
        show(Clock::now());
}

void ProgressLine::show(Clock::time_point now)
{
    const char* phase = m_progress.phase.load(std::memory_order_relaxed);
    if (phase == nullptr)
        return;
    const std::int64_t count = m_progress.count.load(std::memory_order_relaxed);
    const char* unit = m_progress.unit.load(std::memory_order_relaxed);
    if (phase != m_phase) {
        m_phase = phase;
        m_phaseStart = m_lastTime = now;
        m_lastCount = 0;
        m_rate = 0;
    }
    // The rate over the last interval, smoothed a little so that the figure can be read.
    const double seconds = std::chrono::duration<double>(now - m_lastTime).count();
    if (seconds > 0) {
        const double recent = static_cast<double>(count - m_lastCount) / seconds;
        m_rate = m_rate == 0 ? recent : 0.5 * m_rate + 0.5 * recent;
    }
    m_lastTime = now;
    m_lastCount = count;
    m_err << '\r' << phase;
    if (unit != nullptr)
        m_err << ": " << count << ' ' << unit << ", " << static_cast<long long>(m_rate) << " a second";
    m_err << ", " << clockText(std::chrono::duration<double>(now - m_phaseStart).count()) << "\033[K" << std::flush;
    m_shown = true;
}

} // namespace stablematch
