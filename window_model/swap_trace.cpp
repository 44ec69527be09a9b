/*
 * Tracks the blocking pairs of the matching the swap method has reached and keeps them current
 * after each swap. start builds the rank tables both ways round, the partner arrays and the whole
 * blocking grid. swapped finds the men whose partner changed, brings partners and partner ranks up
 * to date, and recomputes only the affected rows and columns. record samples the blocking count
 * into a series that is thinned as it grows. swapped must follow start, whose tables and grid it
 * reads.
 */
#include "window_model/swap_trace.h"

#include <algorithm>

namespace stablematch {

// Assigning a default object resets every table, the count and the stride together.
void SwapTrace::clear() { *this = SwapTrace(); }

void SwapTrace::start(const PreferenceTables& tables)
{
    m_n = tables.n;
    m_instance = instanceOf(tables);
    const auto cells = static_cast<std::size_t>(m_n) * static_cast<std::size_t>(m_n);
    m_manRank.assign(cells, 0);
    m_manRankByWoman.assign(cells, 0);
    m_womanRank.assign(cells, 0);
    m_womanRankByMan.assign(cells, 0);
    m_womanAtRank.assign(cells, 0);
    m_manAtRank.assign(cells, 0);
    for (int a = 0; a < m_n; ++a) {
        for (int b = 0; b < m_n; ++b) {
            // maleRank(a + 1, b + 1) is the rank man a gives woman b; femaleRank(a + 1, b + 1) is
            // the rank woman a gives man b, so it goes into the woman-first tables.
            const int his = m_instance.maleRank(a + 1, b + 1);
            const int hers = m_instance.femaleRank(a + 1, b + 1);
            m_manRank[index(a, b)] = his;
            m_manRankByWoman[index(b, a)] = his;
            // Inverts the rank: the woman at rank his is b, so rank 1 lands at column 0.
            m_womanAtRank[index(a, his - 1)] = b;
            m_womanRank[index(a, b)] = hers;
            m_womanRankByMan[index(b, a)] = hers;
            m_manAtRank[index(a, hers - 1)] = b;
        }
    }
    m_matching = currentMatching(tables);
    const auto people = static_cast<std::size_t>(m_n);
    m_wife.assign(people, 0);
    m_husband.assign(people, 0);
    m_wifeRank.assign(people, 0);
    m_husbandRank.assign(people, 0);
    for (int man = 0; man < m_n; ++man) {
        const int wife = m_matching[static_cast<std::size_t>(man)] - 1;
        m_wife[static_cast<std::size_t>(man)] = wife;
        m_husband[static_cast<std::size_t>(wife)] = man;
    }
    for (int person = 0; person < m_n; ++person) {
        const auto at = static_cast<std::size_t>(person);
        m_wifeRank[at] = m_manRank[index(person, m_wife[at])];
        m_husbandRank[at] = m_womanRank[index(person, m_husband[at])];
    }
    m_blocking.assign(cells, 0);
    m_blockingCount = 0;
    // With above = n + 1 every rank is checked, so the rows alone fill the whole grid; each cell
    // tests both sides, so no column pass is needed.
    for (int man = 0; man < m_n; ++man)
        updateRow(man, m_n + 1);
    m_swapCount = 0;
    // The series starts with the count at swap 0.
    m_series.assign(1, m_blockingCount);
    m_stride = 1;
}

void SwapTrace::swapped(const PreferenceTables& tables, int swapCount)
{
    // The women whose partners changed are exactly the new (and the old) partners of the
    // men whose partners changed.
    m_changedMen.clear();
    m_oldWifeRank.clear();
    m_oldHusbandRank.clear();
    for (int man = 0; man < m_n; ++man) {
        const int wife = womanOf(tables, man + 1);
        if (wife != m_matching[static_cast<std::size_t>(man)]) {
            m_changedMen.push_back(man);
            m_wife[static_cast<std::size_t>(man)] = wife - 1;
            m_matching[static_cast<std::size_t>(man)] = wife;
        }
    }
    // All partner ranks are set before any row or column is recomputed, because updateRow reads
    // every woman's husband rank and updateColumn every man's wife rank. m_oldHusbandRank keeps
    // the rank the new wife gave her previous husband.
    for (const int man : m_changedMen) {
        const auto at = static_cast<std::size_t>(man);
        const int wife = m_wife[at];
        m_oldWifeRank.push_back(m_wifeRank[at]);
        m_oldHusbandRank.push_back(m_husbandRank[static_cast<std::size_t>(wife)]);
        m_husband[static_cast<std::size_t>(wife)] = man;
        m_wifeRank[at] = m_manRank[index(man, wife)];
        m_husbandRank[static_cast<std::size_t>(wife)] = m_womanRank[index(wife, man)];
    }
    for (std::size_t i = 0; i < m_changedMen.size(); ++i) {
        const int man = m_changedMen[i];
        updateRow(man, std::max(m_oldWifeRank[i], m_wifeRank[static_cast<std::size_t>(man)]));
    }
    // A cell whose man and woman both changed is computed twice; the second pass adds nothing,
    // since delta is taken against the stored entry.
    for (std::size_t i = 0; i < m_changedMen.size(); ++i) {
        const int wife = m_wife[static_cast<std::size_t>(m_changedMen[i])];
        updateColumn(wife, std::max(m_oldHusbandRank[i], m_husbandRank[static_cast<std::size_t>(wife)]));
    }
    m_swapCount = swapCount;
    record(swapCount);
}

void SwapTrace::record(int swapCount)
{
    // Appends only at the next expected sample, series.size() · stride: with stride 2 and 5
    // entries, that is swap 10; any other count adds nothing.
    if (swapCount % m_stride != 0 || static_cast<std::size_t>(swapCount / m_stride) != m_series.size())
        return;
    m_series.push_back(m_blockingCount);
    if (m_series.size() <= MaxSeries)
        return;
    // Keeps the even positions: with stride 1, entries for swaps 0 to MaxSeries become every
    // second one, and the stride becomes 2, so the next sample is swap MaxSeries + 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_series.size(); i += 2)
        m_series[kept++] = m_series[i];
    m_series.resize(kept);
    m_stride *= 2;
}

void SwapTrace::updateRow(int man, int above)
{
    const int* women = &m_womanAtRank[index(man, 0)];
    const int* herRank = &m_womanRankByMan[index(man, 0)];
    const int hisPartnerRank = m_wifeRank[static_cast<std::size_t>(man)];
    std::uint8_t* row = &m_blocking[index(man, 0)];
    int delta = 0;
    for (int rank = 1; rank < above; ++rank) {
        const auto woman = static_cast<std::size_t>(women[rank - 1]);
        // A pair blocks when each ranks the other above their own partner; the comparisons are
        // combined with & rather than short-circuited.
        const int blocks = static_cast<int>(rank < hisPartnerRank) & static_cast<int>(herRank[woman] < m_husbandRank[woman]);
        delta += blocks - row[woman];
        row[woman] = static_cast<std::uint8_t>(blocks);
    }
    m_blockingCount += delta;
}

void SwapTrace::updateColumn(int woman, int above)
{
    const int* men = &m_manAtRank[index(woman, 0)];
    const int* hisRank = &m_manRankByWoman[index(woman, 0)];
    const int herPartnerRank = m_husbandRank[static_cast<std::size_t>(woman)];
    int delta = 0;
    for (int rank = 1; rank < above; ++rank) {
        const int man = men[rank - 1];
        const auto m = static_cast<std::size_t>(man);
        const int blocks = static_cast<int>(rank < herPartnerRank) & static_cast<int>(hisRank[m] < m_wifeRank[m]);
        std::uint8_t& entry = m_blocking[index(man, woman)];
        delta += blocks - entry;
        entry = static_cast<std::uint8_t>(blocks);
    }
    m_blockingCount += delta;
}

std::vector<BlockingPair> SwapTrace::blockingPairs() const
{
    std::vector<BlockingPair> pairs;
    for (int man = 0; man < m_n; ++man) {
        for (int woman = 0; woman < m_n; ++woman) {
            if (m_blocking[index(man, woman)] != 0)
                pairs.push_back({man + 1, woman + 1});
        }
    }
    return pairs;
}

} // namespace stablematch
