#include "engine/swap_algorithm.h"

#include "engine/rank_source.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace stablematch {

namespace {

// What the loop reads for man i: the women he ranks above his partner, best first, each
// with the rank she gives him, and the rank each woman gives the man she holds. The walk
// over his list then reads one row front to back and looks each woman up in an array of n
// ranks that stays in the cache, instead of two reads spread over the whole female matrix.
// Only the first quarter of each list is kept (4 bytes a cell, 1 per n² in all): a man who
// ranks his partner lower than that finds the rest by one pass over his row of ranks. On
// random instances that is rare enough that keeping half took as long at n = 10000.
// On a valid instance every lookup finds what a scan of the matrices would, so the loop
// makes exactly the swaps it made when it read the matrices directly.
class SwapIndex {
public:
    struct Entry {
        Rank woman;   // the woman at this rank of his list
        Rank herRank; // the rank she gives him
    };

    template <class Ranks>
    SwapIndex(const PreferenceTables& tables, const Ranks& ranks, StopToken stop)
        : m_n(tables.n), m_kept(keptRanks(m_n)), m_entries(static_cast<std::size_t>(m_n + 1) * static_cast<std::size_t>(m_kept)),
          m_manOf(static_cast<std::size_t>(m_n + 1), 0), m_partnerRank(static_cast<std::size_t>(m_n + 1), 0),
          m_rank(static_cast<std::size_t>(m_n + 1), 0)
    {
        // A block of men at a time, walking the women: the women's ranks of the block's men
        // are next to each other in her row, and the block's rows of entries stay cached.
        constexpr int block = 32;
        for (int first = 1; first <= m_n && !stop.requested(); first += block) {
            const int last = std::min(m_n, first + block - 1);
            for (int woman = 1; woman <= m_n; ++woman) {
                for (int man = first; man <= last; ++man) {
                    const int rank = ranks.male(man, woman);
                    if (rank <= m_kept)
                        m_entries[slot(man, rank)] = Entry{static_cast<Rank>(woman), static_cast<Rank>(ranks.female(woman, man))};
                }
            }
        }
        for (int man = 1; man <= m_n && !stop.requested(); ++man) {
            const int woman = womanOf(tables, man);
            m_manOf[static_cast<std::size_t>(woman)] = man;
            m_partnerRank[static_cast<std::size_t>(woman)] = static_cast<Rank>(ranks.female(woman, man));
            m_rank[static_cast<std::size_t>(man)] = ranks.male(man, woman);
        }
    }

    // The first woman in man's list above his partner who ranks him above the man she holds,
    // with her place in his list; {0, 0} when there is none.
    template <class Ranks>
    [[nodiscard]] std::pair<int, int> firstBlocking(const Ranks& ranks, int man) const
    {
        const int above = m_rank[static_cast<std::size_t>(man)];
        const Entry* row = &m_entries[slot(man, 1)];
        const int kept = std::min(above - 1, m_kept);
        for (int r = 0; r < kept; ++r) {
            if (m_partnerRank[static_cast<std::size_t>(row[r].woman)] > row[r].herRank)
                return {row[r].woman, r + 1};
        }
        if (above - 1 <= m_kept)
            return {0, 0};
        // His partner lies beyond the kept ranks: the best of the rest, by one pass over his row.
        int best = above;
        int found = 0;
        for (int woman = 1; woman <= m_n; ++woman) {
            const int rank = ranks.male(man, woman);
            if (rank > m_kept && rank < best && m_partnerRank[static_cast<std::size_t>(woman)] > ranks.female(woman, man)) {
                best = rank;
                found = woman;
            }
        }
        return {found, found == 0 ? 0 : best};
    }

    [[nodiscard]] int manOf(int woman) const { return m_manOf[static_cast<std::size_t>(woman)]; }

    // Man, who ranks woman at rank and whom she ranks herRank, takes her.
    void marry(int man, int woman, int rank, int herRank)
    {
        m_manOf[static_cast<std::size_t>(woman)] = man;
        m_partnerRank[static_cast<std::size_t>(woman)] = static_cast<Rank>(herRank);
        m_rank[static_cast<std::size_t>(man)] = rank;
    }

private:
    // The ranks kept of each man's list: a quarter of it, at least one.
    static int keptRanks(int n) { return std::max(1, n / 4); }

    [[nodiscard]] std::size_t slot(int man, int rank) const
    {
        return static_cast<std::size_t>(man) * static_cast<std::size_t>(m_kept) + static_cast<std::size_t>(rank - 1);
    }

    int m_n;
    int m_kept;
    std::vector<Entry> m_entries; // n + 1 rows of kept: the largest table the loop builds
    std::vector<int> m_manOf;
    std::vector<Rank> m_partnerRank; // [woman]: the rank she gives the man she holds
    std::vector<int> m_rank;         // [man]: the rank he gives the woman he holds
};

// The highest-numbered man not yet examined in this run. Flags only ever go from 0 to 1
// during the loop, so the answer only moves down and the scans add up to n over a run.
class UnexaminedScan {
public:
    explicit UnexaminedScan(const PreferenceTables& tables) : m_tables(tables), m_top(tables.n) {}

    [[nodiscard]] int highest()
    {
        while (m_top >= 1 && m_tables.pairTable[1][static_cast<std::size_t>(m_top)] != 0)
            --m_top;
        return m_top;
    }

private:
    const PreferenceTables& m_tables;
    int m_top;
};

template <class Ranks>
SwapOutcome swapLoop(PreferenceTables& tables, const Ranks& ranks, int maxSwaps, SwapObserver& observer, StopToken stop);

} // namespace

SwapOutcome runSwapAlgorithm(PreferenceTables& tables, int maxSwaps, SwapObserver& observer, StopToken stop)
{
    return swapLoop(tables, TableRanks{tables}, maxSwaps, observer, stop);
}

SwapOutcome runSwapAlgorithm(PreferenceTables& tables, const Instance& ranks, int maxSwaps, SwapObserver& observer,
                             StopToken stop)
{
    return swapLoop(tables, InstanceRanks{ranks}, maxSwaps, observer, stop);
}

namespace {

// One step examines man i. He tries the women he ranks above his partner w, best first,
// and the first who ranks him above her own partner m takes him, while m receives w. The
// step marks man i examined. After a swap the examination starts again at man n; after a
// step without one it moves to the highest-numbered man never examined in this run, and
// only once all have been examined does it simply go down by one. Flags are never reset,
// so a man examined before a swap is not looked at again until everyone has been: the loop
// can end on a matching that still has a blocking pair, and on some instances it cycles
// until the limit stops it.
template <class Ranks>
SwapOutcome swapLoop(PreferenceTables& tables, const Ranks& ranks, int maxSwaps, SwapObserver& observer, StopToken stop)
{
    const int n = tables.n;
    auto& examined = tables.pairTable[1];
    auto& woman = tables.pairTable[2];
    SwapIndex index(tables, ranks, stop);
    UnexaminedScan unexamined(tables);

    SwapOutcome outcome;
    if (stop.requested()) {
        outcome.stopped = true; // the index may be incomplete: no step is made with it
        return outcome;
    }
    int i = n;
    for (;;) {
        bool swapped = false;
        SwapMove move;
        if (const auto [k, rank] = index.firstBlocking(ranks, i); k != 0) {
            const int w = woman[static_cast<std::size_t>(i)];
            const int m = index.manOf(k);
            woman[static_cast<std::size_t>(i)] = k;
            woman[static_cast<std::size_t>(m)] = w;
            index.marry(i, k, rank, ranks.female(k, i));
            index.marry(m, w, ranks.male(m, w), ranks.female(w, m));
            move = SwapMove{i, m, k, w};
            swapped = true;
        }
        examined[static_cast<std::size_t>(i)] = 1;
        ++outcome.steps;

        if (swapped) {
            ++outcome.swapCount;
            stop.count(outcome.swapCount);
            observer.moved(move);
            observer.swapped(tables, outcome.swapCount);
            i = n;
        } else {
            --i;
            if (const int next = unexamined.highest(); next >= 1)
                i = next;
        }

        if (const SwapObserver::Verdict verdict = observer.stepEnded(outcome.swapCount);
            verdict != SwapObserver::Verdict::Continue) {
            (verdict == SwapObserver::Verdict::Stop ? outcome.stopped : outcome.programEnded) = true;
            return outcome;
        }
        // The count cannot go further: only a limit that never stops the loop gets here, after
        // hours of swapping.
        if (outcome.swapCount == maxSwaps || i == 0 || outcome.swapCount == std::numeric_limits<int>::max())
            return outcome;
        if (stop.requested()) {
            outcome.stopped = true;
            return outcome;
        }
    }
}

} // namespace

} // namespace stablematch
