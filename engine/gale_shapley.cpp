#include "engine/gale_shapley.h"

#include "engine/rank_source.h"

#include <algorithm>
#include <vector>

namespace stablematch {

namespace {

// The men's lists in maleWork, with the proposal pointers in column n + 1 (the window's
// tables, which show them).
template <class Ranks>
class TableLists {
public:
    TableLists(PreferenceTables& tables, const Ranks& ranks) : m_tables(tables), m_ranks(ranks) {}

    void setUp(int man)
    {
        const int n = m_tables.n;
        for (int j = 1; j <= n; ++j)
            setCell(m_tables.maleWork, man, m_ranks.male(man, j), j);
        setCell(m_tables.maleWork, man, n + 1, 1);
    }
    [[nodiscard]] int next(int man) const { return cell(m_tables.maleWork, man, m_tables.n + 1); }
    [[nodiscard]] int womanAt(int man, int rank) { return cell(m_tables.maleWork, man, rank); }
    void advance(int man) { setCell(m_tables.maleWork, man, m_tables.n + 1, next(man) + 1); }

private:
    PreferenceTables& m_tables;
    const Ranks& m_ranks;
};

// The men's lists read from an instance, a window of ranks per man: a man proposes to about
// ln n women on random instances, so whole lists (2 bytes per n²) would be read nearly
// nowhere. A window is filled by one pass over the man's row, the first when he is set up
// with room for FirstKept ranks, and one more each time his proposals run past it, with room
// for twice as many: a man who goes down his list to rank d costs about n log d, not n d / 64
// (when all men share one list that was n³ / 128, minutes at n = 30000).
class WindowLists {
public:
    explicit WindowLists(const Instance& instance)
        : m_instance(instance), m_n(instance.n), m_next(slot(m_n + 1), 1), m_first(slot(m_n + 1), 1), m_windows(slot(m_n + 1))
    {
    }

    void setUp(int man) { fill(man, 1, FirstKept); }
    [[nodiscard]] int next(int man) const { return m_next[slot(man)]; }
    [[nodiscard]] int womanAt(int man, int rank)
    {
        const int kept = static_cast<int>(m_windows[slot(man)].size()) - 1;
        if (rank >= m_first[slot(man)] + kept)
            fill(man, rank, 2 * kept);
        return m_windows[slot(man)][static_cast<std::size_t>(rank - m_first[slot(man)])];
    }
    void advance(int man) { ++m_next[slot(man)]; }

private:
    static constexpr int FirstKept = 64;

    static std::size_t slot(int person) { return static_cast<std::size_t>(person - 1); }

    // The women at ranks first .. first + kept - 1 of man's list (kept at most n); the others
    // go to a spare last cell, so that the pass has no branch to mispredict.
    void fill(int man, int first, int kept)
    {
        kept = std::min(kept, m_n);
        m_first[slot(man)] = first;
        std::vector<Rank>& window = m_windows[slot(man)];
        window.assign(static_cast<std::size_t>(kept) + 1, 0);
        const Rank* row = m_instance.male.data() + slot(man) * static_cast<std::size_t>(m_n);
        const auto spare = static_cast<unsigned>(kept);
        for (int woman = 1; woman <= m_n; ++woman) {
            const auto offset = static_cast<unsigned>(row[woman - 1] - first);
            window[offset < spare ? offset : spare] = static_cast<Rank>(woman);
        }
    }

    const Instance& m_instance;
    int m_n;
    std::vector<int> m_next;                  // each man's proposal pointer
    std::vector<int> m_first;                 // the rank at the start of each man's window
    std::vector<std::vector<Rank>> m_windows; // each man's window, and its spare cell last
};

template <class Ranks, class Lists>
GaleShapleyCounts runGaleShapleyWith(PreferenceTables& tables, const Ranks& ranks, Lists& lists, ProposalObserver* observer,
                                     StopToken stop);

} // namespace

int runGaleShapley(PreferenceTables& tables, StopToken stop) { return runGaleShapleyCounted(tables, stop).accepted; }

GaleShapleyCounts runGaleShapleyCounted(PreferenceTables& tables, StopToken stop)
{
    const TableRanks ranks{tables};
    TableLists lists(tables, ranks);
    return runGaleShapleyWith(tables, ranks, lists, nullptr, stop);
}

GaleShapleyCounts runGaleShapleyObserved(PreferenceTables& tables, ProposalObserver& observer)
{
    const TableRanks ranks{tables};
    TableLists lists(tables, ranks);
    return runGaleShapleyWith(tables, ranks, lists, &observer, {});
}

namespace {

// The one loop behind every entry point; the observer, when there is one, only watches.
// The ranks are read from ranks (see rank_source.h) and the men's lists from lists; of the
// tables it uses femaleList at the window's sizes and pairTable. The stop is looked at once
// per row of the set-up and once per man entering.
template <class Ranks, class Lists>
GaleShapleyCounts runGaleShapleyWith(PreferenceTables& tables, const Ranks& ranks, Lists& lists, ProposalObserver* observer,
                                     StopToken stop)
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
        lists.setUp(i);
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
            const int r = lists.next(p);
            const int w = lists.womanAt(p, r);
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
                lists.advance(p);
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
    // The loop reads the instance's ranks and windows of the men's lists: no n × n table.
    auto tables = workTablesFor(instance.n);
    WindowLists lists(instance);
    const GaleShapleyCounts counts = runGaleShapleyWith(*tables, InstanceRanks{instance}, lists, nullptr, stop);
    return GaleShapleyRun{currentMatching(*tables), counts.accepted, counts.proposals};
}

} // namespace stablematch
