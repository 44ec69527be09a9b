#include "datafile/instance_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace stablematch {

namespace {

template <class Whole>
Expected<void> checkMatrix(std::span<const Whole> matrix, int n, const char* side)
{
    const auto size = static_cast<std::size_t>(n);
    if (matrix.size() != size * size)
        return fail(std::string("the ") + side + " matrix holds " + std::to_string(matrix.size())
                    + " ranks, but n = " + std::to_string(n) + " needs " + std::to_string(size * size) + ".");
    std::vector<int> seenInRow(size + 1, 0);
    for (int row = 1; row <= n; ++row) {
        const auto place = [&] { return "row " + std::to_string(row) + " of the " + side + " matrix"; };
        for (std::size_t column = 0; column < size; ++column) {
            const Whole rank = matrix[static_cast<std::size_t>(row - 1) * size + column];
            if (std::cmp_less(rank, 1) || std::cmp_greater(rank, n))
                return fail("rank " + std::to_string(rank) + " in " + place() + " is outside 1 to " + std::to_string(n) + ".");
            int& seen = seenInRow[static_cast<std::size_t>(rank)];
            if (seen == row)
                return fail("rank " + std::to_string(rank) + " appears twice in " + place()
                            + "; each row must hold each rank from 1 to " + std::to_string(n) + " exactly once.");
            seen = row;
        }
    }
    return {};
}

// Checked ranks, 1..n, fit a Rank because n does.
template <class Whole>
RankMatrix ranksOf(std::span<const Whole> matrix)
{
    RankMatrix ranks;
    ranks.reserve(matrix.size());
    for (const Whole rank : matrix)
        ranks.push_back(static_cast<Rank>(rank));
    return ranks;
}

} // namespace

template <std::integral Whole>
Expected<RankMatrix> rankMatrixFrom(std::span<const Whole> values, int n, const char* side)
{
    if (Expected<void> checked = checkMatrix(values, n, side); !checked)
        return std::unexpected(checked.error());
    return ranksOf(values);
}

template Expected<RankMatrix> rankMatrixFrom(std::span<const std::int8_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::int16_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::int32_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::int64_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const long long>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::uint8_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::uint16_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::uint32_t>, int, const char*);
template Expected<RankMatrix> rankMatrixFrom(std::span<const std::uint64_t>, int, const char*);

Expected<Instance> instanceFromRanks(const RankRows& rows, int largestN)
{
    if (rows.n < 1 || rows.n > largestN)
        return fail("the matrix size n must be from 1 to " + std::to_string(largestN) + ", found " + std::to_string(rows.n)
                    + ".");
    Expected<RankMatrix> male = rankMatrixFrom(std::span<const long long>(rows.male), rows.n, "male");
    if (!male)
        return std::unexpected(male.error());
    Expected<RankMatrix> female = rankMatrixFrom(std::span<const long long>(rows.female), rows.n, "female");
    if (!female)
        return std::unexpected(female.error());
    return Instance{rows.n, std::move(*male), std::move(*female)};
}

} // namespace stablematch
