#include "analysis/swap_cycle_watch.h"

#include "engine/instance.h"
#include "engine/splitmix64.h"

namespace stablematch {

namespace {

// A term of the matching's hash for man holding woman; the hash is the exclusive or of the
// terms of all men, so a swap updates it with four terms.
std::uint64_t term(int man, int woman)
{
    return splitmix64((static_cast<std::uint64_t>(static_cast<std::uint32_t>(man)) << 32) | static_cast<std::uint32_t>(woman));
}

} // namespace

std::optional<SwapCycle> SwapCycleWatch::swapped(const PreferenceTables& tables, int a, int b, int swapCount, std::int64_t steps,
                                                 const std::function<Matching(int)>& matchingAt)
{
    for (const int man : {a, b}) {
        m_hash ^= term(man, womanAt(man)) ^ term(man, womanOf(tables, man));
        womanAt(man) = womanOf(tables, man);
    }
    if (!m_watching) {
        while (m_firstUnexamined <= tables.n && isExamined(tables, m_firstUnexamined))
            ++m_firstUnexamined;
        if (m_firstUnexamined > tables.n) {
            m_watching = true;
            m_hash = 0;
            for (int man = 1; man <= tables.n; ++man)
                m_hash ^= term(man, womanAt(man));
            m_seen.emplace(m_hash, Seen{swapCount, steps});
        }
        return std::nullopt;
    }
    const auto range = m_seen.equal_range(m_hash);
    for (auto it = range.first; it != range.second; ++it) {
        if (matchingAt(it->second.swapCount) == m_current)
            return SwapCycle{it->second.swapCount, swapCount - it->second.swapCount, steps - it->second.steps};
    }
    m_seen.emplace(m_hash, Seen{swapCount, steps});
    return std::nullopt;
}

} // namespace stablematch
