/*
 * Counts blocking pairs in two passes. The first inverts the matching into the man of each woman.
 * The second tests, for each man, every woman he ranks above his partner against the rank she
 * gives her own partner.
 */
#include "engine/blocking_pairs.h"

#include <vector>

namespace stablematch {

int countBlockingPairs(const PreferenceTables& tables, StopToken stop)
{
    const int n = tables.n;
    std::vector<int> manOf(static_cast<std::size_t>(n) + 1, 0);
    for (int man = 1; man <= n; ++man)
        manOf[static_cast<std::size_t>(womanOf(tables, man))] = man;

    int count = 0;
    for (int man = 1; man <= n && !stop.requested(); ++man) {
        const int ownRank = cell(tables.malePref, man, womanOf(tables, man));
        for (int woman = 1; woman <= n; ++woman) {
            // An equal rank means his own woman, so she is skipped as well.
            if (cell(tables.malePref, man, woman) >= ownRank)
                continue;
            const int rival = manOf[static_cast<std::size_t>(woman)];
            if (cell(tables.femalePref, woman, man) < cell(tables.femalePref, woman, rival))
                ++count;
        }
    }
    return count;
}

} // namespace stablematch
