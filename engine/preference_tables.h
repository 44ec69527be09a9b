#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace stablematch {

// The window's tables are indexed 0..TableBound in each dimension; index 0 is never used.
inline constexpr int TableBound = 120;
// Gale–Shapley keeps a sentinel in column n + 1, so the window's n is at most TableBound - 1.
inline constexpr int MaxPeople = TableBound - 1;
// The largest n the console commands take (experiments, data files read there, analysis);
// the tables grow to it on demand.
inline constexpr int MaxHeadlessPeople = 30000;

// A rank, a person's number or the "no one" value n + 1, as the n × n tables hold it: 16 bits
// are enough up to n = 32766 and halve what the large instances of the console need.
using Rank = std::int16_t;
static_assert(MaxHeadlessPeople + 1 <= std::numeric_limits<Rank>::max(), "n + 1 must fit in a Rank");

// A square table of ranks, indexed table[row][column] from 0 in each dimension. It starts
// with room for the window's sizes and grows on demand, never shrinking: growing keeps the
// value of every cell that was already there, and new cells are 0.
class Table {
public:
    Table() : Table(TableBound + 1) {}
    explicit Table(int side) : m_side(static_cast<std::size_t>(side)), m_cells(m_side * m_side, 0) {}

    [[nodiscard]] std::span<Rank> operator[](std::size_t row) { return {m_cells.data() + row * m_side, m_side}; }
    [[nodiscard]] std::span<const Rank> operator[](std::size_t row) const { return {m_cells.data() + row * m_side, m_side}; }
    // Rows (and columns): indices 0..side() - 1 exist.
    [[nodiscard]] int side() const { return static_cast<int>(m_side); }

    void growTo(int side)
    {
        const auto wanted = static_cast<std::size_t>(side);
        if (wanted <= m_side)
            return;
        std::vector<Rank> cells(wanted * wanted, 0);
        for (std::size_t row = 0; row < m_side; ++row)
            std::copy_n(m_cells.begin() + static_cast<std::ptrdiff_t>(row * m_side), m_side,
                        cells.begin() + static_cast<std::ptrdiff_t>(row * wanted));
        m_cells = std::move(cells);
        m_side = wanted;
    }
    void fill(int value) { std::fill(m_cells.begin(), m_cells.end(), static_cast<Rank>(value)); }

    friend bool operator==(const Table&, const Table&) = default;

private:
    std::size_t m_side;
    std::vector<Rank> m_cells;
};

// One instance of the stable matching problem together with the working state of both
// methods. People and ranks are numbered from 1; rank 1 is the most preferred, and the
// value n + 1 stands for "no one". A run rewrites only the cells it uses, so cells outside
// 1..n keep whatever an earlier, larger run left there. Every table has room for n + 1 in
// each dimension once makeRoomFor(n) has run (generateRandomInstance and applyInstance do).
struct PreferenceTables {
    int n = 0;
    // malePref[m][w]: the rank man m gives woman w. Each row holds each of 1..n once.
    Table malePref{};
    // femalePref[w][m]: the rank woman w gives man m. Each row holds each of 1..n once.
    Table femalePref{};
    // Greedy matching: a copy of malePref with taken women's columns set to n + 1.
    // Gale–Shapley: maleWork[m][r] is the woman man m ranks r-th, maleWork[m][n+1] his
    // proposal pointer.
    Table maleWork{};
    // Gale–Shapley: femaleList[w][r] is the man woman w ranks r-th; [w][n+1] is n + 1. Kept
    // for the window's sizes only (n <= MaxPeople): nothing reads it, and at the console's
    // sizes it would be a quarter of the memory.
    Table femaleList{};
    // Row 1: examined flags of the swap algorithm (and scratch for Gale–Shapley).
    // Row 2: the woman matched to each man.
    std::array<std::vector<int>, 3> pairTable{std::vector<int>(TableBound + 1, 0), std::vector<int>(TableBound + 1, 0),
                                              std::vector<int>(TableBound + 1, 0)};

    // Grows every table but femaleList, if need be, to hold people 0..people + 1, keeping
    // what is there.
    void makeRoomFor(int people)
    {
        const int side = people + 2;
        for (Table* table : {&malePref, &femalePref, &maleWork})
            table->growTo(side);
        for (std::vector<int>& row : pairTable) {
            if (row.size() < static_cast<std::size_t>(side))
                row.resize(static_cast<std::size_t>(side), 0);
        }
    }

    friend bool operator==(const PreferenceTables&, const PreferenceTables&) = default;
};

// The memory the tables take for n people, in bytes.
[[nodiscard]] constexpr std::size_t tableBytes(int people)
{
    const auto side = static_cast<std::size_t>(std::max(people + 2, TableBound + 1));
    const auto bound = static_cast<std::size_t>(TableBound) + 1;
    return 3 * side * side * sizeof(Rank) + bound * bound * sizeof(Rank) + 3 * side * sizeof(int);
}

// The woman of man i in the current matching.
[[nodiscard]] inline int womanOf(const PreferenceTables& tables, int man)
{
    return tables.pairTable[2][static_cast<std::size_t>(man)];
}

// Shorthand for indexing the tables with the 1-based int numbers used throughout. Values
// are ranks, people or n + 1, so they fit a Rank for every n the program takes.
[[nodiscard]] inline int cell(const Table& table, int row, int column)
{
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
inline void setCell(Table& table, int row, int column, int value)
{
    table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = static_cast<Rank>(value);
}

} // namespace stablematch
