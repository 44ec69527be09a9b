#include "engine/greedy_matching.h"

#include <algorithm>
#include <span>
#include <vector>

namespace stablematch {

void greedyInitialMatching(PreferenceTables& tables, StopToken stop)
{
    const int n = tables.n;
    auto& examined = tables.pairTable[1];
    auto& woman = tables.pairTable[2];
    for (int j = 1; j <= n; ++j)
        examined[static_cast<std::size_t>(j)] = 0;

    // choice is deliberately carried over between men: with a malformed row (no value
    // below n + 1) a man takes the previous man's woman, as the program always did.
    // The columns of the women taken are marked in each man's row just before he chooses,
    // rather than down the whole column when she is taken: the same cells end up marked,
    // but each row is written while it is in the cache instead of one cell per row.
    std::vector<int> taken;
    taken.reserve(static_cast<std::size_t>(std::max(n, 0)));
    int choice = 0;
    for (int i = 1; i <= n && !stop.requested(); ++i) {
        const std::span<Rank> row = tables.maleWork[static_cast<std::size_t>(i)];
        for (const int column : taken)
            row[static_cast<std::size_t>(column)] = static_cast<Rank>(n + 1);
        int best = n + 1;
        for (int j = 1; j <= n; ++j) {
            if (row[static_cast<std::size_t>(j)] < best) {
                best = row[static_cast<std::size_t>(j)];
                choice = j;
            }
        }
        woman[static_cast<std::size_t>(i)] = choice;
        taken.push_back(choice);
    }
}

} // namespace stablematch
