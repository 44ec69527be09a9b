/*
 * Computes the rank costs of a perfect matching and finds its blocking pairs. Both matchingCosts
 * overloads give one template a lambda that returns the ranks a man and his partner give each
 * other, read from an Instance or from the tables' matrices. blockingPairs and isStable share one
 * scan that skips every woman a man does not prefer to his partner.
 */
#include "analysis/matching_costs.h"

#include "engine/instance.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace stablematch {

namespace {

// ranks(man, woman) gives the rank he gives her and the rank she gives him.
template <typename Ranks>
MatchingCosts costsOf(int n, const Matching& matching, Ranks ranks)
{
    MatchingCosts costs;
    for (int man = 1; man <= n; ++man) {
        const int woman = matching[static_cast<std::size_t>(man - 1)];
        const auto [his, hers] = ranks(man, woman);
        costs.men += his;
        costs.women += hers;
        // Example: rank pairs (2,5) and (4,1) give men 6, women 6, regret 5, egalitarian 12 and
        // sexEquality 0.
        costs.regret = std::max({costs.regret, his, hers});
    }
    costs.egalitarian = costs.men + costs.women;
    costs.sexEquality = std::abs(costs.men - costs.women);
    return costs;
}

} // namespace

MatchingCosts matchingCosts(const Instance& instance, const Matching& matching)
{
    return costsOf(instance.n, matching, [&](int man, int woman) {
        return std::pair{instance.maleRank(man, woman), instance.femaleRank(woman, man)};
    });
}

MatchingCosts matchingCosts(const PreferenceTables& tables, const Matching& matching)
{
    return costsOf(tables.n, matching, [&](int man, int woman) {
        return std::pair{cell(tables.malePref, man, woman), cell(tables.femalePref, woman, man)};
    });
}

namespace {

// Calls found(man, woman) for each blocking pair in order; stops when it returns false.
template <typename Found>
void forEachBlockingPair(const Instance& instance, const Matching& matching, StopToken stop, Found found)
{
    // manOf holds each woman's partner, so finding her rival is one lookup.
    const Matching manOf = inverseOf(matching);
    // Stop is checked once per man, so a stopped scan is partial: isStable then returns true if no
    // pair was found yet.
    for (int man = 1; man <= instance.n && !stop.requested(); ++man) {
        const int ownRank = instance.maleRank(man, matching[static_cast<std::size_t>(man - 1)]);
        for (int woman = 1; woman <= instance.n; ++woman) {
            // Skipping ranks equal to his own also skips his partner.
            if (instance.maleRank(man, woman) >= ownRank)
                continue;
            const int rival = manOf[static_cast<std::size_t>(woman - 1)];
            if (instance.femaleRank(woman, man) < instance.femaleRank(woman, rival) && !found(man, woman))
                return;
        }
    }
}

} // namespace

std::vector<BlockingPair> blockingPairs(const Instance& instance, const Matching& matching, StopToken stop)
{
    std::vector<BlockingPair> pairs;
    forEachBlockingPair(instance, matching, stop, [&](int man, int woman) {
        pairs.push_back({man, woman});
        return true;
    });
    return pairs;
}

bool isStable(const Instance& instance, const Matching& matching, StopToken stop)
{
    bool stable = true;
    // The assignment yields false, so the scan ends at the first blocking pair.
    forEachBlockingPair(instance, matching, stop, [&](int, int) { return stable = false; });
    return stable;
}

} // namespace stablematch
