#pragma once

#include <atomic>
#include <string>

namespace stablematch {

// While a StopSignals lives, Ctrl+C (SIGINT), SIGTERM and SIGHUP no longer end the program:
// they ask the command in progress to stop (requested(), which every long loop looks at, so
// the command acts within a second), and it finishes what it must first (the line in
// progress, whole CSV rows, files renamed into place, the report of what was done). The
// handlers stay until the guard is gone, so a second signal while that is finished changes
// nothing: the first one names the stop and the exit status. One at a time.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    // Becomes true at the first signal.
    [[nodiscard]] static const std::atomic<bool>& requested();
    // The first signal's number, or 0.
    [[nodiscard]] static int signalNumber();
    // How the user would name it: "Ctrl+C", "SIGTERM" or "SIGHUP".
    [[nodiscard]] static std::string signalName();
    // 128 plus the signal's number once one came, the shell's convention; otherwise status.
    [[nodiscard]] static int exitStatus(int status);
};

} // namespace stablematch
