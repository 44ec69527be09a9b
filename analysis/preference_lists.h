#pragma once

#include "engine/instance.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace stablematch {

// Both sides' ranks and, the other way round, who stands at each rank of each man's list,
// with the rank she gives him beside her: the lookups the rotation search makes in its inner
// loops. People and ranks count from 1. The ranks are read from the matrices given, which
// must outlive the lists.
//
// The men's lists are kept either whole or, from a stable matching on, only below each man's
// partner in it and only as far down as they have been read: a window that grows by one pass
// over his row when a read goes past its end, in segments that never move (at most n entries
// a man, however far the reads go). The rotations from the men-optimal matching read a
// man's list from his partner to a little past his women-optimal one, about 2n / ln n ranks
// on random instances, so the windows take a fraction of a whole table. The first segments
// come with her ranks, read for many men at once; the ranks of what a window grows by, and
// of whole lists, are read as the entries are first asked for.
class PreferenceLists {
public:
    // Who stands at a rank, and the rank she gives the man whose list it is.
    struct Entry {
        Rank woman;
        Rank herRank;
    };

    // The instance's men and women as they are, the men's lists whole. stop: see StopToken
    // (the lists are then incomplete).
    explicit PreferenceLists(const Instance& instance, StopToken stop = {})
        : PreferenceLists(instance.n, instance.male, instance.female, stop)
    {
    }
    // Men ranking by menRanks, women by womenRanks (both n × n, row by row), the men's lists
    // whole: passing an instance's female matrix first gives it with the roles of men and
    // women exchanged.
    PreferenceLists(int n, const RankMatrix& menRanks, const RankMatrix& womenRanks, StopToken stop = {});
    // The instance's men and women, each man's list kept from just below his partner in from
    // (a matching) on: entries above it must not be asked for.
    PreferenceLists(const Instance& instance, const Matching& from, StopToken stop = {});
    // The lists keep references to the matrices: a temporary instance would leave them dangling.
    explicit PreferenceLists(Instance&&, StopToken = {}) = delete;
    PreferenceLists(Instance&&, const Matching&, StopToken = {}) = delete;

    [[nodiscard]] int size() const { return m_n; }
    [[nodiscard]] int manRank(int man, int woman) const { return (*m_manRank)[at(man, woman)]; }
    [[nodiscard]] int womanRank(int woman, int man) const { return (*m_womanRank)[at(woman, man)]; }
    // The entries of man's list from rank on (rank <= n), at least one, read in order: the
    // window grows when they run out. The span is valid until the next call.
    [[nodiscard]] std::span<const Entry> entriesFrom(int man, int rank);

private:
    [[nodiscard]] std::size_t at(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(column - 1);
    }

    // A run of man's list: the entries for ranks first .. first + size - 1, the first ready
    // of them with her rank; next is the segment that goes on from first + size, or -1.
    struct Segment {
        Entry* entries = nullptr;
        int first = 1;
        int size = 0;
        int ready = 0;
        int next = -1;
    };

    // Adds to man's list, whose last segment is last, the ranks up to at least rank, by one
    // pass over his row; returns the segment that holds rank.
    std::size_t grow(int man, std::size_t last, int rank);
    // Fills the first segments of men firstMan .. firstMan + men - 1 (men <= BlockMen), their
    // women and her ranks of them, each with a spare entry after it.
    void fillBlock(int firstMan, int men);
    static constexpr int BlockMen = 32;
    // Room for count entries that stays where it is: in the last chunk, or in a new one.
    Entry* allocate(std::size_t count);

    int m_n;
    const RankMatrix* m_manRank;
    const RankMatrix* m_womanRank;
    std::vector<Segment> m_segments; // man m's first at m - 1, then the ones grown
    // The entries, in a few large chunks that never move: a segment grown is put in the last
    // chunk, so nothing is copied and no room is left behind. Chunks are not written before
    // the segments are filled: room not yet used takes address space only.
    std::vector<std::unique_ptr<Entry[]>> m_chunks;
    Entry* m_free = nullptr;     // the unused rest of the last chunk
    std::size_t m_freeCount = 0; // its length
    std::size_t m_chunkSize = 0; // the length of a new chunk, unless one segment needs more
    std::vector<Rank> m_scratch; // grow's women of the new ranks
};

} // namespace stablematch
