#include "analysis/preference_lists.h"

#include "engine/large_pages.h"

#include <algorithm>
#include <cmath>

namespace stablematch {

PreferenceLists::PreferenceLists(int n, const RankMatrix& menRanks, const RankMatrix& womenRanks, StopToken stop)
    : m_n(n), m_manRank(&menRanks), m_womanRank(&womenRanks), m_windows(static_cast<std::size_t>(std::max(n, 0)))
{
    m_entries.reserve(menRanks.size());
    for (int man = 1; man <= m_n && !stop.requested(); ++man)
        grow(man, m_n);
}

PreferenceLists::PreferenceLists(const Instance& instance, const Matching& from, StopToken stop)
    : m_n(instance.n), m_manRank(&instance.male), m_womanRank(&instance.female),
      m_windows(static_cast<std::size_t>(std::max(instance.n, 0)))
{
    // Men read about 1.5 n / ln n ranks below their men-optimal partners on random instances
    // and nine in ten fewer than 3 n / ln n: a first window of 2 n / ln n leaves about one
    // man in four to grow his, once or twice. Three times the first windows are reserved
    // (address space only: a page counts once it is written), so that growing seldom moves
    // the whole block.
    const int length = std::min(static_cast<int>(2.0 * m_n / std::log(m_n + 2.0)) + 16, m_n);
    // The block is written front to back as it grows: in pages of 2 MB the page faults take
    // a fifth of the rotations' time less.
    reserveInLargePages(m_entries, 3 * static_cast<std::size_t>(length) * m_windows.size());
    // Each first window is followed by one spare entry, where fillBlock puts the women
    // outside it.
    std::size_t total = 0;
    for (int man = 1; man <= m_n; ++man) {
        Window& window = m_windows[static_cast<std::size_t>(man - 1)];
        window.first = std::min(manRank(man, from[static_cast<std::size_t>(man - 1)]) + 1, m_n);
        window.start = total;
        window.size = static_cast<std::size_t>(std::min(length, m_n + 1 - window.first));
        window.ready = window.size;
        total += window.size + 1;
    }
    m_entries.resize(total);
    for (int man = 1; man <= m_n && !stop.requested(); man += BlockMen)
        fillBlock(man, std::min(BlockMen, m_n + 1 - man));
}

// Her ranks of the men of a block sit side by side in each woman's row: one cache line holds
// those of 32 men. The block's rows are read in tiles of BlockMen women, each man's window
// filled from the tile's part of his row and of the women's rows, so each line of both
// matrices comes from memory once (the lines of a tile a few tiles ahead are asked for in
// advance) and the windows written, a few hundred kilobytes, stay in the cache. Read one man
// at a time, the women's ranks would cost a cache miss each.
void PreferenceLists::fillBlock(int firstMan, int men)
{
    constexpr int tilesAhead = 2;
    const auto n = static_cast<std::size_t>(m_n);
    for (int firstWoman = 1; firstWoman <= m_n; firstWoman += BlockMen) {
        const int endWoman = std::min(firstWoman + BlockMen, m_n + 1);
        const int ahead = firstWoman + tilesAhead * BlockMen; // first woman of the tile to prefetch
        for (int man = firstMan; man < firstMan + men; ++man) {
            const Window& window = m_windows[static_cast<std::size_t>(man - 1)];
            Entry* const base = m_entries.data() + window.start;
            const auto size = static_cast<unsigned>(window.size);
            const Rank* row = m_manRank->data() + at(man, 1);
            if (ahead <= m_n) {
                __builtin_prefetch(row + (ahead - 1));
                __builtin_prefetch(row + (std::min(ahead + BlockMen, m_n + 1) - 2));
                for (int woman = ahead + (man - firstMan); woman < std::min(ahead + BlockMen, m_n + 1); woman += men) {
                    const Rank* her = m_womanRank->data() + at(woman, firstMan);
                    __builtin_prefetch(her);
                    __builtin_prefetch(her + (men - 1));
                }
            }
            // The women outside the window go to its spare entry: no branch to mispredict.
            const Rank* her = m_womanRank->data() + at(firstWoman, man);
            for (int woman = firstWoman; woman < endWoman; ++woman, her += n) {
                const auto offset = static_cast<unsigned>(row[woman - 1] - window.first);
                base[std::min(offset, size)] = Entry{static_cast<Rank>(woman), *her};
            }
        }
    }
}

std::span<const PreferenceLists::Entry> PreferenceLists::entriesFrom(int man, int rank)
{
    Window& window = m_windows[static_cast<std::size_t>(man - 1)];
    const auto offset = static_cast<std::size_t>(rank - window.first);
    if (offset >= window.ready) {
        if (offset >= window.size)
            grow(man, rank);
        // Her ranks are read from the women's rows (a cache miss each) in runs of 128 as the
        // readers get to them: the search stops a little past the women-optimal partner, well
        // short of the window's end.
        const std::size_t end = std::min(std::max(window.ready, offset) + 128, window.size);
        for (std::size_t e = window.ready; e < end; ++e) {
            Entry& entry = m_entries[window.start + e];
            entry.herRank = static_cast<Rank>(womanRank(entry.woman, man));
        }
        window.ready = end;
    }
    return std::span<const Entry>(m_entries).subspan(window.start + offset, window.ready - offset);
}

void PreferenceLists::grow(int man, int rank)
{
    Window& window = m_windows[static_cast<std::size_t>(man - 1)];
    const int oldEnd = window.first + static_cast<int>(window.size); // first rank not kept
    // Doubling keeps the passes over the row few for a man read far down his list.
    const int newEnd = std::min(std::max(rank + 1, window.first + 2 * static_cast<int>(window.size)), m_n + 1);
    if (newEnd <= oldEnd)
        return;
    // Every woman's rank is placed, those outside the new ranks in a spare last slot: no
    // branch to mispredict for the women in it (a fifth of them at first at n = 10000).
    const auto length = static_cast<unsigned>(newEnd - oldEnd);
    m_scratch.resize(static_cast<std::size_t>(length) + 1);
    const Rank* row = m_manRank->data() + at(man, 1);
    for (int woman = 1; woman <= m_n; ++woman) {
        const auto offset = static_cast<unsigned>(row[woman - 1] - oldEnd);
        m_scratch[offset < length ? offset : length] = static_cast<Rank>(woman);
    }
    // The window grows in place when it is the last one in the block, and otherwise moves to
    // the block's end (its old place is left unused).
    if (window.start + window.size != m_entries.size()) {
        const std::size_t start = m_entries.size();
        m_entries.resize(start + window.size);
        std::copy_n(m_entries.begin() + static_cast<std::ptrdiff_t>(window.start), window.size,
                    m_entries.begin() + static_cast<std::ptrdiff_t>(start));
        window.start = start;
    }
    m_entries.resize(m_entries.size() + length);
    for (std::size_t e = 0; e < length; ++e)
        m_entries[window.start + window.size + e].woman = m_scratch[e];
    window.size += length;
}

} // namespace stablematch
