#pragma once

#include <atomic>

namespace stablematch {

// A request from outside to end a long computation early: the console's signal handlers or
// the Python module's watcher set a flag they own, and the loops that can run for seconds
// look at it through this token. A default token is never requested.
//
// Every function that takes a StopToken returns soon after the request (each of its loops
// looks once per row, step or rotation, never in an innermost compare), and unless its
// contract says what it gives then, what it returns is incomplete: a caller that passed a
// token asks requested() before using the result. Reading the flag is one relaxed load.
class StopToken {
public:
    StopToken() = default;
    explicit StopToken(const std::atomic<bool>& flag) : m_flag(&flag) {}

    [[nodiscard]] bool requested() const { return m_flag != nullptr && m_flag->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* m_flag = nullptr;
};

} // namespace stablematch
