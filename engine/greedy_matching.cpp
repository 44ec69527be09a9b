#include "engine/greedy_matching.h"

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
    int choice = 0;
    for (int i = 1; i <= n && !stop.requested(); ++i) {
        int best = n + 1;
        for (int j = 1; j <= n; ++j) {
            if (cell(tables.maleWork, i, j) < best) {
                best = cell(tables.maleWork, i, j);
                choice = j;
            }
        }
        woman[static_cast<std::size_t>(i)] = choice;
        for (int k = i + 1; k <= n; ++k)
            setCell(tables.maleWork, k, choice, n + 1);
    }
}

} // namespace stablematch
