#include "analysis/preference_lists.h"

#include "engine/large_pages.h"

#include <algorithm>
#include <cmath>

namespace stablematch {

PreferenceLists::PreferenceLists(int n, const RankMatrix& menRanks, const RankMatrix& womenRanks, StopToken stop)
    : m_n(n), m_manRank(&menRanks), m_womanRank(&womenRanks), m_segments(static_cast<std::size_t>(std::max(n, 0))),
      m_chunkSize(menRanks.size() + 1)
{
    for (int man = 1; man <= m_n && !stop.requested(); ++man)
        static_cast<void>(grow(man, static_cast<std::size_t>(man - 1), m_n));
}

PreferenceLists::PreferenceLists(const Instance& instance, const Matching& from, StopToken stop)
    : m_n(instance.n), m_manRank(&instance.male), m_womanRank(&instance.female),
      m_segments(static_cast<std::size_t>(std::max(instance.n, 0)))
{
    // Men read about 1.5 n / ln n ranks below their men-optimal partners on random instances
    // and nine in ten fewer than 3 n / ln n: a first segment of 2 n / ln n leaves about one
    // man in four to grow his list, once or twice.
    const int length = std::min(static_cast<int>(2.5 * m_n / std::log(m_n + 2.0)) + 16, m_n);
    // Each first segment is followed by one spare entry, where fillBlock puts the women
    // outside it.
    std::size_t total = 0;
    for (int man = 1; man <= m_n; ++man) {
        Segment& segment = m_segments[static_cast<std::size_t>(man - 1)];
        segment.first = std::min(manRank(man, from[static_cast<std::size_t>(man - 1)]) + 1, m_n);
        segment.size = std::min(length, m_n + 1 - segment.first);
        segment.ready = segment.size;
        total += static_cast<std::size_t>(segment.size) + 1;
    }
    // What the lists grow by goes to chunks of half this size.
    m_chunkSize = std::max(total / 2, static_cast<std::size_t>(m_n) + 1);
    Entry* entries = allocate(total);
    for (Segment& segment : m_segments) {
        segment.entries = entries;
        entries += segment.size + 1;
    }
    for (int man = 1; man <= m_n && !stop.requested(); man += BlockMen)
        fillBlock(man, std::min(BlockMen, m_n + 1 - man));
}

PreferenceLists::Entry* PreferenceLists::allocate(std::size_t count)
{
    if (count > m_freeCount) {
        const std::size_t size = std::max(count, m_chunkSize);
        m_chunks.push_back(std::make_unique_for_overwrite<Entry[]>(size));
        m_free = m_chunks.back().get();
        m_freeCount = size;
        // The chunk is written front to back: in pages of 2 MB the page faults take a fifth
        // of the rotations' time less.
        adviseLargePages(m_free, size * sizeof(Entry));
    }
    Entry* const room = m_free;
    m_free += count;
    m_freeCount -= count;
    return room;
}

// Her ranks of the men of a block sit side by side in each woman's row: one cache line holds
// those of 32 men. The block's rows are read in tiles of BlockMen women, each man's first segment
// filled from the tile's part of his row and of the women's rows, so each line of both
// matrices comes from memory once (the lines of a tile a few tiles ahead are asked for in
// advance) and the segments written, a few hundred kilobytes, stay in the cache. Read one man
// at a time, the women's ranks would cost a cache miss each.
void PreferenceLists::fillBlock(int firstMan, int men)
{
    constexpr int tilesAhead = 2;
    const auto n = static_cast<std::size_t>(m_n);
    for (int firstWoman = 1; firstWoman <= m_n; firstWoman += BlockMen) {
        const int endWoman = std::min(firstWoman + BlockMen, m_n + 1);
        const int ahead = firstWoman + tilesAhead * BlockMen; // first woman of the tile to prefetch
        for (int man = firstMan; man < firstMan + men; ++man) {
            const Segment& segment = m_segments[static_cast<std::size_t>(man - 1)];
            Entry* const base = segment.entries;
            const auto size = static_cast<unsigned>(segment.size);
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
            // The women outside the segment go to its spare entry: no branch to mispredict.
            const Rank* her = m_womanRank->data() + at(firstWoman, man);
            for (int woman = firstWoman; woman < endWoman; ++woman, her += n) {
                const auto offset = static_cast<unsigned>(row[woman - 1] - segment.first);
                base[std::min(offset, size)] = Entry{static_cast<Rank>(woman), *her};
            }
        }
    }
}

std::span<const PreferenceLists::Entry> PreferenceLists::entriesFrom(int man, int rank)
{
    auto s = static_cast<std::size_t>(man - 1);
    while (rank >= m_segments[s].first + m_segments[s].size) {
        const int next = m_segments[s].next;
        s = next >= 0 ? static_cast<std::size_t>(next) : grow(man, s, rank);
    }
    Segment& segment = m_segments[s];
    const int offset = rank - segment.first;
    if (offset >= segment.ready) {
        // Her ranks are read from the women's rows (a cache miss each) in runs of 128 as the
        // readers get to them: the search stops a little past the women-optimal partner, well
        // short of the segment's end.
        const int end = std::min(std::max(segment.ready, offset) + 128, segment.size);
        for (int e = segment.ready; e < end; ++e) {
            Entry& entry = segment.entries[e];
            entry.herRank = static_cast<Rank>(womanRank(entry.woman, man));
        }
        segment.ready = end;
    }
    return {segment.entries + offset, static_cast<std::size_t>(segment.ready - offset)};
}

std::size_t PreferenceLists::grow(int man, std::size_t last, int rank)
{
    const int first = m_segments[static_cast<std::size_t>(man - 1)].first;
    const int oldEnd = m_segments[last].first + m_segments[last].size; // first rank not kept
    // Doubling keeps the passes over the row few for a man read far down his list.
    const int newEnd = std::min(std::max(rank + 1, first + 2 * (oldEnd - first)), m_n + 1);
    // Every woman's rank is placed, those outside the new ranks in a spare last slot: no
    // branch to mispredict for the women in it (a fifth of them at first at n = 10000).
    const auto length = static_cast<unsigned>(newEnd - oldEnd);
    m_scratch.resize(static_cast<std::size_t>(length) + 1);
    const Rank* row = m_manRank->data() + at(man, 1);
    for (int woman = 1; woman <= m_n; ++woman) {
        const auto offset = static_cast<unsigned>(row[woman - 1] - oldEnd);
        m_scratch[offset < length ? offset : length] = static_cast<Rank>(woman);
    }
    Entry* const entries = allocate(length);
    for (std::size_t e = 0; e < length; ++e)
        entries[e].woman = m_scratch[e];
    // An empty first segment (whole lists) takes the ranks itself.
    if (m_segments[last].size == 0) {
        m_segments[last].entries = entries;
        m_segments[last].size = static_cast<int>(length);
        return last;
    }
    m_segments[last].next = static_cast<int>(m_segments.size());
    m_segments.push_back(Segment{entries, oldEnd, static_cast<int>(length), 0, -1});
    return m_segments.size() - 1;
}

} // namespace stablematch
