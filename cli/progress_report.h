#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace stablematch {

// Shows how far an experiment has come on standard error: a bar redrawn in place on a
// terminal, otherwise a plain line every few seconds, and a closing line with the rate.
class ProgressReport {
public:
    ProgressReport(std::ostream& err, bool terminal, std::size_t total);

    void update(std::size_t done);
    void finish(std::size_t done);

private:
    using Clock = std::chrono::steady_clock;

    void show(std::size_t done, Clock::time_point now);

    std::ostream& m_err;
    bool m_terminal;
    std::size_t m_total;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
};

// "m:ss" for a number of seconds.
[[nodiscard]] std::string clockText(double seconds);

} // namespace stablematch
