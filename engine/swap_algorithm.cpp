#include "engine/swap_algorithm.h"

#include <limits>
#include <vector>

namespace stablematch {

namespace {

// Inverse views of malePref and pairTable row 2, so that "the woman man i ranks r-th" and
// "the man who holds woman k" are lookups instead of scans. On a valid instance each scan
// has exactly one answer, so the lookups find what the scans would.
class SwapIndex {
public:
    template <class Ranks>
    SwapIndex(const PreferenceTables& tables, const Ranks& ranks, StopToken stop)
        : m_n(tables.n), m_womanAtRank(static_cast<std::size_t>(m_n + 1) * static_cast<std::size_t>(m_n + 1), 0),
          m_manOf(static_cast<std::size_t>(m_n + 1), 0)
    {
        for (int man = 1; man <= m_n && !stop.requested(); ++man) {
            for (int woman = 1; woman <= m_n; ++woman)
                m_womanAtRank[slot(man, ranks.male(man, woman))] = static_cast<Rank>(woman);
            manOf(womanOf(tables, man)) = man;
        }
    }

    [[nodiscard]] int womanAtRank(int man, int rank) const { return m_womanAtRank[slot(man, rank)]; }
    [[nodiscard]] int& manOf(int woman) { return m_manOf[static_cast<std::size_t>(woman)]; }

private:
    [[nodiscard]] std::size_t slot(int man, int rank) const
    {
        return static_cast<std::size_t>(man) * static_cast<std::size_t>(m_n + 1) + static_cast<std::size_t>(rank);
    }

    int m_n;
    std::vector<Rank> m_womanAtRank; // n + 1 rows of n + 1: the largest table the loop builds
    std::vector<int> m_manOf;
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

// Where the loop reads the ranks: the tables' own matrices, or an instance's.
struct TableRanks {
    const PreferenceTables& tables;
    [[nodiscard]] int male(int man, int woman) const { return cell(tables.malePref, man, woman); }
    [[nodiscard]] int female(int woman, int man) const { return cell(tables.femalePref, woman, man); }
};
struct InstanceRanks {
    const Instance& instance;
    [[nodiscard]] int male(int man, int woman) const { return instance.maleRank(man, woman); }
    [[nodiscard]] int female(int woman, int man) const { return instance.femaleRank(woman, man); }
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
        const int w = woman[static_cast<std::size_t>(i)];
        const int rw = ranks.male(i, w);
        bool swapped = false;
        SwapMove move;
        for (int r = 1; r != rw && !swapped; ++r) {
            const int k = index.womanAtRank(i, r);
            const int m = index.manOf(k);
            if (ranks.female(k, m) > ranks.female(k, i)) {
                woman[static_cast<std::size_t>(i)] = k;
                woman[static_cast<std::size_t>(m)] = w;
                index.manOf(k) = i;
                index.manOf(w) = m;
                move = SwapMove{i, m, k, w};
                swapped = true;
            }
        }
        examined[static_cast<std::size_t>(i)] = 1;
        ++outcome.steps;

        if (swapped) {
            ++outcome.swapCount;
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
