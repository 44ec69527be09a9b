#include "cli/progress_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace stablematch {

std::string clockText(double seconds)
{
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

ProgressReport::ProgressReport(std::ostream& err, bool terminal, std::size_t total)
    : m_err(err), m_terminal(terminal), m_total(total), m_start(Clock::now()), m_lastShown(m_start)
{
}

void ProgressReport::update(std::size_t done)
{
    const auto now = Clock::now();
    const auto interval = m_terminal ? std::chrono::milliseconds(100) : std::chrono::milliseconds(5000);
    if (now - m_lastShown < interval)
        return;
    m_lastShown = now;
    show(done, now);
}

void ProgressReport::finish(std::size_t done)
{
    const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
    if (m_terminal)
        show(done, Clock::now());
    m_err << (m_terminal ? "\n" : "") << done << " of " << m_total << " instances in " << clockText(seconds) << " ("
          << static_cast<long>(static_cast<double>(done) / std::max(seconds, 1e-9)) << " a second)\n";
}

void ProgressReport::show(std::size_t done, Clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    const double rate = static_cast<double>(done) / std::max(seconds, 1e-9);
    const double left = rate > 0 ? static_cast<double>(m_total - done) / rate : 0;
    if (m_terminal) {
        constexpr std::size_t width = 30;
        const std::size_t filled = m_total == 0 ? width : done * width / m_total;
        m_err << "\r[" << std::string(filled, '#') << std::string(width - filled, '.') << "] " << done << '/' << m_total << "  "
              << static_cast<long>(rate) << "/s  " << clockText(left) << " left\033[K" << std::flush;
    } else {
        m_err << done << " of " << m_total << " instances, " << static_cast<long>(rate) << " a second, about " << clockText(left)
              << " left\n"
              << std::flush;
    }
}

} // namespace stablematch
