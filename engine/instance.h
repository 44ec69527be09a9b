#pragma once

#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <cstddef>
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

// The matching in pairTable row 2.
[[nodiscard]] Matching currentMatching(const PreferenceTables& tables);

} // namespace stablematch
