#pragma once

#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace stablematch {

// An n × n matrix of ranks, row by row (2 bytes a cell: see Rank).
using RankMatrix = std::vector<Rank>;

// One instance of the problem as plain data: n, then both rank matrices row by row. This is
// what a data file holds and what the analysis works on; PreferenceTables is the methods'
// working state.
struct Instance {
    int n = 0;
    RankMatrix male;   // n × n, row by row: the rank man i gives woman j
    RankMatrix female; // n × n, row by row: the rank woman i gives man j

    [[nodiscard]] int maleRank(int man, int woman) const { return male[index(man, woman)]; }
    [[nodiscard]] int femaleRank(int woman, int man) const { return female[index(woman, man)]; }

    friend bool operator==(const Instance&, const Instance&) = default;

private:
    [[nodiscard]] std::size_t index(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(n) + static_cast<std::size_t>(column - 1);
    }
};

// The woman of each man, man 1 first: entry i - 1 is the woman matched to man i.
using Matching = std::vector<int>;

// The instance held in rows and columns 1..n of malePref and femalePref.
[[nodiscard]] Instance instanceOf(const PreferenceTables& tables);

// Replaces n, both rank matrices and the copy of the male matrix in maleWork, growing the
// tables first when the instance is larger than any they held. stop: see StopToken.
void applyInstance(PreferenceTables& tables, const Instance& instance, StopToken stop = {});

// Fresh working tables holding the instance, as a loaded file leaves them (maleWork holds a
// copy of the male matrix, ready for the greedy matching). Expects an instance the engine's
// tables can hold. stop: see StopToken.
[[nodiscard]] std::unique_ptr<PreferenceTables> tablesFor(const Instance& instance, StopToken stop = {});

// Tables for the greedy matching and a swap loop that reads its ranks from the instance
// (runSwapAlgorithm with ranks): n, pairTable, and the copy of the male matrix in maleWork
// that greedyInitialMatching consumes, but not malePref and femalePref, which keep the
// window's size. 2 bytes per n² where tablesFor takes 6; maleWork can go after the greedy
// matching. A method that reads the instance itself needs only workTablesFor. analyse now
// reads the instance a row at a time; the tests and a benchmark still use these tables as
// the reference for that reading.
[[nodiscard]] std::unique_ptr<PreferenceTables> swapTablesFor(const Instance& instance, StopToken stop = {});

// Tables for a method that reads its ranks from an instance (see rank_source.h): n and
// pairTable sized for people, every cell 0; none of the n × n tables (malePref, femalePref
// and maleWork keep the window's size). O(n) memory.
[[nodiscard]] std::unique_ptr<PreferenceTables> workTablesFor(int people);

// The matching in pairTable row 2.
[[nodiscard]] Matching currentMatching(const PreferenceTables& tables);

// Whether man has been examined by the swap loop in this run (pairTable row 1).
[[nodiscard]] bool isExamined(const PreferenceTables& tables, int man);

// Gives man this woman in the matching of pairTable row 2; the caller keeps it a matching.
void setWomanOf(PreferenceTables& tables, int man, int woman);

// Writes a whole matching into pairTable row 2.
void setMatching(PreferenceTables& tables, const Matching& matching);

// The same instance with the roles of men and women exchanged.
[[nodiscard]] Instance transposed(const Instance& instance);

// The man of each woman, woman 1 first, for a perfect matching of 1..n.
[[nodiscard]] Matching inverseOf(const Matching& matching);

} // namespace stablematch
