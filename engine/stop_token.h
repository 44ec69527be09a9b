#pragma once

#include <atomic>
#include <cstdint>

namespace stablematch {

// How far a long computation has come, for a front end that shows it: the loops store, a
// watcher in another thread loads, both relaxed (a shown figure may be a moment old). The
// engine only stores numbers; what is shown, and whether anything is, is the front end's.
struct Progress {
    // The part in progress, as the analysis names it (a string literal), or nullptr.
    std::atomic<const char*> phase{nullptr};
    // What the part counts: swaps made, stable matchings counted, steps taken.
    std::atomic<std::int64_t> count{0};
    // The unit of count, a plural noun ("swaps"), a string literal.
    std::atomic<const char*> unit{nullptr};
};

// A request from outside to end a long computation early: the console's signal handlers or
// the Python module's watcher set a flag they own, and the loops that can run for seconds
// look at it through this token. A default token is never requested.
//
// Every function that takes a StopToken returns soon after the request (each of its loops
// looks once per row, step or rotation, never in an innermost compare), and unless its
// contract says what it gives then, what it returns is incomplete: a caller that passed a
// token asks requested() before using the result. Reading the flag is one relaxed load.
//
// A token may also carry a Progress: the analysis names its parts there (begin) and the
// loops that count store their count (count) where they look at the flag, one relaxed store.
class StopToken {
public:
    StopToken() = default;
    explicit StopToken(const std::atomic<bool>& flag, Progress* progress = nullptr) : m_flag(&flag), m_progress(progress) {}

    [[nodiscard]] bool requested() const { return m_flag != nullptr && m_flag->load(std::memory_order_relaxed); }

    // A new part begins, counting unit (both string literals); its count starts at 0.
    void begin(const char* phase, const char* unit) const
    {
        if (m_progress == nullptr)
            return;
        m_progress->count.store(0, std::memory_order_relaxed);
        m_progress->unit.store(unit, std::memory_order_relaxed);
        m_progress->phase.store(phase, std::memory_order_relaxed);
    }
    void count(std::int64_t done) const
    {
        if (m_progress != nullptr)
            m_progress->count.store(done, std::memory_order_relaxed);
    }

private:
    const std::atomic<bool>* m_flag = nullptr;
    Progress* m_progress = nullptr;
};

} // namespace stablematch
