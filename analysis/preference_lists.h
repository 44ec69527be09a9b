#pragma once

#include "engine/instance.h"
#include "engine/stop_token.h"

#include <cstddef>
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
// over his row when a read goes past its end. The rotations from the men-optimal matching
// read a man's list from his partner to a little past his women-optimal one, about 2n / ln n
// ranks on random instances, so the windows take a fraction of a whole table. The first
// windows come with her ranks, read for many men at once; the ranks of what a window grows
// by, and of whole lists, are read as the entries are first asked for.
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
    // Extends man's window to hold at least rank, by one pass over his row.
    void grow(int man, int rank);
    // Fills the first windows of men firstMan .. firstMan + men - 1 (men <= BlockMen), their
    // women and her ranks of them, each with a spare entry after it.
    void fillBlock(int firstMan, int men);
    static constexpr int BlockMen = 32;

    // Man's entries for ranks first .. first + size - 1, at start in m_entries.
    struct Window {
        std::size_t start = 0;
        std::size_t size = 0;
        std::size_t ready = 0; // the entries whose herRank has been read
        int first = 1;
    };

    int m_n;
    const RankMatrix* m_manRank;
    const RankMatrix* m_womanRank;
    std::vector<Window> m_windows;
    // Every window in one block, so that it goes back to the system as a whole when the lists
    // go (many small blocks would leave the allocator's heap fragmented and resident).
    std::vector<Entry> m_entries;
    std::vector<Rank> m_scratch; // grow's women of the new ranks
};

} // namespace stablematch
