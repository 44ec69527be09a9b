#pragma once

#include "analysis/matching_costs.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stablematch {

// Follows the swap method as it runs: the current matching, which pairs block it, and the
// number of blocking pairs after each swap. A swap changes the partners of two men, so only
// their rows and their women's columns can change, and in those only the cells of people
// ranked above the old or the new partner: a swap costs a few dozen cells rather than the
// whole grid, and a run of tens of thousands of swaps is followed at a small part of its cost.
class SwapTrace {
public:
    // The series keeps at most this many counts. Past it, every second one is let go of and
    // from then on only every second swap is kept, and so on, so that a run that never stops
    // takes bounded memory and still covers its whole length.
    static constexpr std::size_t MaxSeries = std::size_t{1} << 20;

    // Starts again with the instance and the matching in the tables (the greedy matching,
    // swap 0).
    void start(const PreferenceTables& tables);
    // Takes in the matching now in the tables, the one after swap swapCount. Expects start
    // to have been called for this instance.
    void swapped(const PreferenceTables& tables, int swapCount);
    // Forgets everything: no run is followed.
    void clear();

    [[nodiscard]] bool isEmpty() const { return m_n == 0; }
    [[nodiscard]] int n() const { return m_n; }
    [[nodiscard]] const Instance& instance() const { return m_instance; }
    // The woman of each man, man 1 first.
    [[nodiscard]] const Matching& matching() const { return m_matching; }
    [[nodiscard]] int swapCount() const { return m_swapCount; }
    [[nodiscard]] int blockingCount() const { return m_blockingCount; }
    [[nodiscard]] bool isBlocking(int man, int woman) const { return m_blocking[index(man - 1, woman - 1)] != 0; }
    // Every blocking pair, by man and then by woman.
    [[nodiscard]] std::vector<BlockingPair> blockingPairs() const;
    // The blocking-pair count after swaps 0, stride, 2·stride, …, as far as the run got.
    [[nodiscard]] const std::vector<int>& series() const { return m_series; }
    [[nodiscard]] int stride() const { return m_stride; }

private:
    [[nodiscard]] std::size_t index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(column);
    }
    void record(int swapCount);
    // Recomputes the cells of a man's row (a woman's column) for the women (men) he (she)
    // ranks above rank `above`, which must be at least the rank of the partner before and
    // after the change; the other cells of the row are not blocking and stay so. 0-based
    // people, ranks from 1.
    void updateRow(int man, int above);
    void updateColumn(int woman, int above);

    int m_n = 0;
    Instance m_instance;
    // Rank tables, 0-based, each laid out so that both rows and columns are read in order:
    // man m's rank of woman w at [m][w] and transposed at [w][m], likewise for the women.
    std::vector<int> m_manRank;           // [m][w]
    std::vector<int> m_manRankByWoman;    // [w][m]
    std::vector<int> m_womanRank;         // [w][m]
    std::vector<int> m_womanRankByMan;    // [m][w]
    std::vector<int> m_womanAtRank;       // [m][r - 1]: the woman man m ranks r-th
    std::vector<int> m_manAtRank;         // [w][r - 1]: the man woman w ranks r-th
    Matching m_matching;                  // 1-based women, as in the transcript
    std::vector<int> m_wife;              // 0-based
    std::vector<int> m_husband;           // 0-based
    std::vector<int> m_wifeRank;          // the rank each man gives his partner
    std::vector<int> m_husbandRank;       // the rank each woman gives hers
    std::vector<std::uint8_t> m_blocking; // [m][w]
    int m_blockingCount = 0;
    int m_swapCount = 0;
    std::vector<int> m_series;
    int m_stride = 1;
    std::vector<int> m_changedMen; // scratch for swapped: each man changed, and his old rank
    std::vector<int> m_oldWifeRank;
    std::vector<int> m_oldHusbandRank;
};

} // namespace stablematch
