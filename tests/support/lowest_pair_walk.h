#pragma once

#include "engine/instance.h"

#include <map>

namespace stablematch::testing {

// Where following the lowest blocking pair leads, found the slow and obvious way.
struct LowestPairWalk {
    bool stable = false;
    long long steps = 0;       // moves to the stable matching, or to the repeated one
    long long cycleStart = -1; // the first step whose matching comes back, when one does
    long long period = -1;     // and how many steps later it comes back
};

// Follows the lowest blocking pair (by man, then woman) with a b-interchange from matching,
// keeping every matching met, until none blocks or a matching comes back: the independent
// reference for the dynamics' lowest-pair-first order.
inline LowestPairWalk walkLowestBlockingPairs(const Instance& instance, Matching matching)
{
    std::map<Matching, long long> seen;
    for (long long step = 0;; ++step) {
        if (const auto found = seen.find(matching); found != seen.end())
            return {false, step, found->second, step - found->second};
        seen.emplace(matching, step);
        Matching husband(static_cast<std::size_t>(instance.n + 1), 0);
        for (int man = 1; man <= instance.n; ++man)
            husband[static_cast<std::size_t>(matching[static_cast<std::size_t>(man - 1)])] = man;
        bool moved = false;
        for (int man = 1; man <= instance.n && !moved; ++man) {
            const int wife = matching[static_cast<std::size_t>(man - 1)];
            for (int woman = 1; woman <= instance.n && !moved; ++woman) {
                const int other = husband[static_cast<std::size_t>(woman)];
                if (woman != wife && instance.maleRank(man, woman) < instance.maleRank(man, wife)
                    && instance.femaleRank(woman, man) < instance.femaleRank(woman, other)) {
                    matching[static_cast<std::size_t>(man - 1)] = woman;
                    matching[static_cast<std::size_t>(other - 1)] = wife;
                    moved = true;
                }
            }
        }
        if (!moved)
            return {true, step};
    }
}

} // namespace stablematch::testing
