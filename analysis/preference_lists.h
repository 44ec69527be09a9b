#pragma once

#include "engine/instance.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <vector>

namespace stablematch {

// Both sides' ranks and, the other way round, who stands at each rank of each man's list:
// the lookups the rotation search makes in its inner loops. People and ranks count from 1.
// The ranks are read from the matrices given, which must outlive the lists; only the men's
// inverse table is built (2 bytes a cell).
class PreferenceLists {
public:
    // The instance's men and women as they are. stop: see StopToken (womanAt and manAt are
    // then incomplete).
    explicit PreferenceLists(const Instance& instance, StopToken stop = {})
        : PreferenceLists(instance.n, instance.male, instance.female, stop)
    {
    }
    // Men ranking by menRanks, women by womenRanks (both n × n, row by row): passing an
    // instance's female matrix first gives it with the roles of men and women exchanged.
    PreferenceLists(int n, const RankMatrix& menRanks, const RankMatrix& womenRanks, StopToken stop = {});
    // The lists keep references to the matrices: a temporary instance would leave them dangling.
    explicit PreferenceLists(Instance&&, StopToken = {}) = delete;

    [[nodiscard]] int size() const { return m_n; }
    [[nodiscard]] int manRank(int man, int woman) const { return (*m_manRank)[at(man, woman)]; }
    [[nodiscard]] int womanRank(int woman, int man) const { return (*m_womanRank)[at(woman, man)]; }
    [[nodiscard]] int womanAt(int man, int rank) const { return m_womanAt[at(man, rank)]; }

private:
    [[nodiscard]] std::size_t at(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(column - 1);
    }

    int m_n;
    const RankMatrix* m_manRank;
    const RankMatrix* m_womanRank;
    RankMatrix m_womanAt;
};

} // namespace stablematch
