#include "cli/stop_signals.h"

#include <array>
#include <csignal>

namespace stablematch {

namespace {

constexpr std::array Handled{SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> stopRequested{false};
std::atomic<int> firstSignal{0};
std::array<struct sigaction, Handled.size()> previous{};

extern "C" void onStopSignal(int signal)
{
    int none = 0;
    firstSignal.compare_exchange_strong(none, signal);
    stopRequested.store(true);
}

} // namespace

StopSignals::StopSignals()
{
    stopRequested.store(false);
    firstSignal.store(0);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    // The others wait while one is handled: without that, signals pending together (Ctrl+C,
    // then SIGTERM at once) have their handlers run newest first, and the later would count
    // as the first.
    sigemptyset(&action.sa_mask);
    for (const int signal : Handled)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previous[i]);
}

StopSignals::~StopSignals()
{
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &previous[i], nullptr);
}

const std::atomic<bool>& StopSignals::requested() { return stopRequested; }

int StopSignals::signalNumber() { return firstSignal.load(); }

std::string StopSignals::signalName()
{
    switch (firstSignal.load()) {
    case SIGINT:
        return "Ctrl+C";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

int StopSignals::exitStatus(int status) { return firstSignal.load() != 0 ? 128 + firstSignal.load() : status; }

} // namespace stablematch
