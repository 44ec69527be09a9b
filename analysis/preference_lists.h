#pragma once

#include "engine/instance.h"

#include <cstddef>
#include <vector>

namespace stablematch {

// Both sides' ranks and, the other way round, who stands at each rank of each list: the
// lookups the rotation search makes in its inner loops. People and ranks count from 1.
class PreferenceLists {
public:
    explicit PreferenceLists(const Instance& instance);

    [[nodiscard]] int size() const { return m_n; }
    [[nodiscard]] int manRank(int man, int woman) const { return m_manRank[at(man, woman)]; }
    [[nodiscard]] int womanRank(int woman, int man) const { return m_womanRank[at(woman, man)]; }
    [[nodiscard]] int womanAt(int man, int rank) const { return m_womanAt[at(man, rank)]; }
    [[nodiscard]] int manAt(int woman, int rank) const { return m_manAt[at(woman, rank)]; }

private:
    [[nodiscard]] std::size_t at(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(column - 1);
    }

    int m_n;
    std::vector<int> m_manRank;
    std::vector<int> m_womanRank;
    std::vector<int> m_womanAt;
    std::vector<int> m_manAt;
};

} // namespace stablematch
