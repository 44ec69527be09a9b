#pragma once

#include <array>

namespace stablematch {

// Every table is indexed 0..TableBound in each dimension; index 0 is never used.
inline constexpr int TableBound = 120;
// Gale–Shapley keeps a sentinel in column n + 1, so n can be at most TableBound - 1.
inline constexpr int MaxPeople = TableBound - 1;

using Table = std::array<std::array<int, TableBound + 1>, TableBound + 1>;

// One instance of the stable matching problem together with the working state of both
// methods. People and ranks are numbered from 1; rank 1 is the most preferred, and the
// value n + 1 stands for "no one". A run rewrites only the cells it uses, so cells outside
// 1..n keep whatever an earlier, larger run left there.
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
    // Gale–Shapley: femaleList[w][r] is the man woman w ranks r-th; [w][n+1] is n + 1.
    Table femaleList{};
    // Row 1: examined flags of the swap algorithm (and scratch for Gale–Shapley).
    // Row 2: the woman matched to each man.
    std::array<std::array<int, TableBound + 1>, 3> pairTable{};
};

// The woman of man i in the current matching.
[[nodiscard]] inline int womanOf(const PreferenceTables& tables, int man)
{
    return tables.pairTable[2][static_cast<std::size_t>(man)];
}

// Shorthand for indexing the tables with the 1-based int numbers used throughout.
[[nodiscard]] inline int& cell(Table& table, int row, int column)
{
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
[[nodiscard]] inline int cell(const Table& table, int row, int column)
{
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

} // namespace stablematch
