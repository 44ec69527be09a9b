#pragma once

#include "analysis/swap_cycle.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace stablematch {

// Watches a run of the swap loop for its cycle, swap by swap. Before every man has been
// examined the flags are part of the loop's state, so matchings are compared only from the
// first swap after which all flags are set; from then on the first post-swap matching that
// comes back proves that the swaps repeat for ever (see SwapCycle).
class SwapCycleWatch {
public:
    explicit SwapCycleWatch(Matching start) : m_current(std::move(start)) {}

    // Takes in swap swapCount, which exchanged the women of men a and b (from 1) and ended step
    // steps; the tables hold the matching after it and the examined flags. matchingAt(c) gives
    // the matching right after an earlier swap c; it is asked only when a matching seems to come
    // back. Returns the cycle when this swap closes it; once it has, expects no more calls.
    [[nodiscard]] std::optional<SwapCycle> swapped(const PreferenceTables& tables, int a, int b, int swapCount,
                                                   std::int64_t steps, const std::function<Matching(int)>& matchingAt);
    // The matching after the last swap taken in.
    [[nodiscard]] const Matching& current() const { return m_current; }

private:
    struct Seen {
        int swapCount = 0;
        std::int64_t steps = 0;
    };

    [[nodiscard]] int& womanAt(int man) { return m_current[static_cast<std::size_t>(man - 1)]; }

    Matching m_current;
    int m_firstUnexamined = 1;
    bool m_watching = false;
    std::uint64_t m_hash = 0;
    std::unordered_multimap<std::uint64_t, Seen> m_seen;
};

} // namespace stablematch
