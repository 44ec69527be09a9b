#include "engine/gale_shapley.h"

#include "engine/rank_source.h"

namespace stablematch {

namespace {
template <class Ranks>
GaleShapleyCounts runGaleShapleyWith(PreferenceTables& tables, const Ranks& ranks, ProposalObserver* observer, StopToken stop);
} // namespace

int runGaleShapley(PreferenceTables& tables, StopToken stop) { return runGaleShapleyCounted(tables, stop).accepted; }

GaleShapleyCounts runGaleShapleyCounted(PreferenceTables& tables, StopToken stop)
{
    return runGaleShapleyWith(tables, TableRanks{tables}, nullptr, stop);
}

GaleShapleyCounts runGaleShapleyObserved(PreferenceTables& tables, ProposalObserver& observer)
{
    return runGaleShapleyWith(tables, TableRanks{tables}, &observer, {});
}

namespace {

// The one loop behind every entry point; the observer, when there is one, only watches.
// The ranks are read from ranks (see rank_source.h); of the tables it uses maleWork,
// femaleList at the window's sizes and pairTable. The stop is looked at once per row of the
// set-up and once per man entering.
template <class Ranks>
GaleShapleyCounts runGaleShapleyWith(PreferenceTables& tables, const Ranks& ranks, ProposalObserver* observer, StopToken stop)
{
    const int n = tables.n;
    const int noOne = n + 1;
    // During the loop, row 2 is indexed by woman: the man engaged to her, or noOne.
    auto& partner = tables.pairTable[2];
    // The women's lists are kept for the window's sizes only (see PreferenceTables).
    const bool womenListed = n <= MaxPeople;
    for (int i = 1; i <= n; ++i) {
        if (stop.requested())
            return {};
        for (int j = 1; j <= n; ++j)
            setCell(tables.maleWork, i, ranks.male(i, j), j);
        setCell(tables.maleWork, i, noOne, 1);
        if (womenListed) {
            for (int j = 1; j <= n; ++j)
                setCell(tables.femaleList, i, ranks.female(i, j), j);
            setCell(tables.femaleList, i, noOne, noOne);
        }
        partner[static_cast<std::size_t>(i)] = noOne;
    }

    // The position of a man in woman w's list is the rank she gives him, so her ranks answer
    // what a scan of femaleList would; a free woman's partner sits at the sentinel.
    const auto position = [&](int w, int man) { return man == noOne ? noOne : ranks.female(w, man); };

    GaleShapleyCounts counts;
    for (int t = 0; t < n; ++t) {
        if (stop.requested())
            return counts;
        int p = t + 1;
        while (p != noOne) {
            ++counts.proposals;
            const int r = cell(tables.maleWork, p, noOne);
            const int w = cell(tables.maleWork, p, r);
            const int cur = partner[static_cast<std::size_t>(w)];
            const bool accepted = position(w, p) < position(w, cur);
            if (observer != nullptr)
                observer->proposed(
                    {p, w, r, cur == noOne ? 0 : cur, position(w, p), cur == noOne ? 0 : position(w, cur), accepted});
            if (accepted) {
                partner[static_cast<std::size_t>(w)] = p;
                p = cur;
                ++counts.accepted;
            }
            if (p != noOne)
                setCell(tables.maleWork, p, noOne, cell(tables.maleWork, p, noOne) + 1);
        }
    }

    for (int j = 1; j <= n; ++j)
        tables.pairTable[1][static_cast<std::size_t>(partner[static_cast<std::size_t>(j)])] = j;
    for (int j = 1; j <= n; ++j)
        partner[static_cast<std::size_t>(j)] = tables.pairTable[1][static_cast<std::size_t>(j)];
    return counts;
}

} // namespace

GaleShapleyRun galeShapleyOn(const Instance& instance, StopToken stop)
{
    // The loop reads the instance's ranks: only the men's lists are built (2 bytes per n²).
    auto tables = workTablesFor(instance.n);
    const GaleShapleyCounts counts = runGaleShapleyWith(*tables, InstanceRanks{instance}, nullptr, stop);
    return GaleShapleyRun{currentMatching(*tables), counts.accepted, counts.proposals};
}

} // namespace stablematch
