#pragma once

#include "engine/instance.h"
#include "engine/problem.h"

#include <concepts>
#include <span>
#include <vector>

namespace stablematch {

// Ranks as a program calling the libraries gives them (not read from a file), before they
// are known to fit a Rank: n, then both matrices row by row.
struct RankRows {
    int n = 0;
    std::vector<long long> male;
    std::vector<long long> female;
};

// The instance the rows give, or why they cannot be given to the methods: n from 1 to
// largestN, both matrices n × n, each row holding each rank 1..n once. Messages use the data
// file's words without its positions: "rank 3 appears twice in row 2 of the male matrix; each
// row must hold each rank from 1 to 3 exactly once." A rank is quoted as given, however large.
[[nodiscard]] Expected<Instance> instanceFromRanks(const RankRows& rows, int largestN);

// One side's matrix of n × n ranks of any whole-number type, read where it is (a numpy
// array's buffer), checked as instanceFromRanks checks it ("male" or "female" matrix), so
// that every rank is compared and quoted in its own type: an unsigned 64-bit 2^63 is not
// taken for a negative rank. Expects n from 1 to MaxHeadlessPeople. Instantiated for the
// fixed-width types and long long.
template <std::integral Whole>
[[nodiscard]] Expected<RankMatrix> rankMatrixFrom(std::span<const Whole> values, int n, const char* side);

} // namespace stablematch
