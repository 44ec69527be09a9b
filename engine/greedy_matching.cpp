#include "engine/greedy_matching.h"

#include <algorithm>
#include <span>
#include <vector>

namespace stablematch {

namespace {

// The one loop behind both entry points. rowOf(i) gives man i's ranks in [1..n] of a row
// the loop may write: maleWork's own row, or a copy of the instance's.
template <class RowOf>
void chooseInTurn(PreferenceTables& tables, RowOf rowOf, StopToken stop)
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
        const std::span<Rank> row = rowOf(i);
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

} // namespace

void greedyInitialMatching(PreferenceTables& tables, StopToken stop)
{
    chooseInTurn(
        tables, [&](int man) { return tables.maleWork[static_cast<std::size_t>(man)]; }, stop);
}

void greedyInitialMatching(PreferenceTables& tables, const Instance& instance, StopToken stop)
{
    const auto n = static_cast<std::size_t>(std::max(instance.n, 0));
    std::vector<Rank> row(n + 2, 0);
    chooseInTurn(
        tables,
        [&](int man) {
            const auto from = instance.male.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(man - 1) * n);
            std::copy(from, from + static_cast<std::ptrdiff_t>(n), row.begin() + 1);
            return std::span<Rank>(row);
        },
        stop);
}

} // namespace stablematch
