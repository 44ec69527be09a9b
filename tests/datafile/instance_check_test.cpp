/*
 * Tests instanceFromRanks and rankMatrixFrom, which turn raw rank matrices into an Instance or
 * refuse them with one exact message. Each parameterised case starts from the sample rows and
 * replaces one side's matrix. It then expects either the same ranks back or a message naming the
 * value, the row and the side. The size limit passed is 10, so cases at and past that limit test
 * the bounds on n. A second test feeds matrices of other integer element types and checks that bad
 * values are quoted in their own type.
 */
#include "datafile/instance_check.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace stablematch {
namespace {

// sample.txt's instance, changed row by row below.
const RankRows SampleRows{3, {2, 3, 1, 1, 2, 3, 3, 2, 1}, {1, 3, 2, 2, 3, 1, 1, 2, 3}};

// One parameterised case: the rows given to instanceFromRanks and the outcome expected from them.
struct CheckCase {
    std::string name;
    RankRows rows;
    std::string error; // the whole message; empty: accepted
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

// Copies the sample and swaps in a new male matrix, leaving the female side valid, so any error
// must come from the male side. withFemale does the same the other way round.
RankRows withMale(std::vector<long long> male)
{
    RankRows rows = SampleRows;
    rows.male = std::move(male);
    return rows;
}

RankRows withFemale(std::vector<long long> female)
{
    RankRows rows = SampleRows;
    rows.female = std::move(female);
    return rows;
}

// Widens an accepted instance's ranks back into RankRows, so they can be compared entry by entry
// with the rows that were given.
RankRows rowsOf(const Instance& instance)
{
    return {instance.n, {instance.male.begin(), instance.male.end()}, {instance.female.begin(), instance.female.end()}};
}

class InstanceCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InstanceCheck, AcceptsPermutationRowsOnlyAndNamesTheRow)
{
    const CheckCase& row = GetParam();
    // 10 is the largest n accepted here. So randomInstance(10, 5) must pass and randomInstance(11,
    // 5) must be refused.
    const Expected<Instance> checked = instanceFromRanks(row.rows, 10);
    if (row.error.empty()) {
        ASSERT_TRUE(checked.has_value()) << checked.error().message;
        EXPECT_EQ(rowsOf(*checked).male, row.rows.male);
        EXPECT_EQ(rowsOf(*checked).female, row.rows.female);
    } else
        EXPECT_EQ(checked ? std::string("accepted") : checked.error().message, row.error);
}

// Each case's name becomes its test name, so the names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Instances, InstanceCheck,
    ::testing::Values(
        CheckCase{"SampleRows", SampleRows, ""}, CheckCase{"OnePerson", RankRows{1, {1}, {1}}, ""},
        CheckCase{"LargestN", rowsOf(testing::randomInstance(10, 5)), ""},
        CheckCase{"NoPeople", RankRows{}, "the matrix size n must be from 1 to 10, found 0."},
        CheckCase{"BeyondLargestN", rowsOf(testing::randomInstance(11, 5)), "the matrix size n must be from 1 to 10, found 11."},
        CheckCase{"RankZero", withMale({2, 3, 1, 1, 2, 3, 3, 2, 0}), "rank 0 in row 3 of the male matrix is outside 1 to 3."},
        CheckCase{"RankAboveN", withFemale({1, 3, 2, 2, 4, 1, 1, 2, 3}),
                  "rank 4 in row 2 of the female matrix is outside 1 to 3."},
        CheckCase{"Negative", withMale({-2, 3, 1, 1, 2, 3, 3, 2, 1}), "rank -2 in row 1 of the male matrix is outside 1 to 3."},
        // A rank that a 16-bit Rank would wrap to 1 is refused as given.
        CheckCase{"BeyondARank", withMale({65537, 3, 1, 1, 2, 3, 3, 2, 1}),
                  "rank 65537 in row 1 of the male matrix is outside 1 to 3."},
        CheckCase{"BeyondAnInt", withFemale({1, 3, 2, 2, 3, 1, 1, 2, 99999999999}),
                  "rank 99999999999 in row 3 of the female matrix is outside 1 to 3."},
        CheckCase{"RepeatedRank", withFemale({1, 3, 2, 2, 3, 1, 1, 1, 3}),
                  "rank 1 appears twice in row 3 of the female matrix; each row must hold each rank from 1 to 3 exactly once."},
        // A rank seen in an earlier row is no repeat in this one.
        CheckCase{"SameRankInEveryRow", withMale({1, 2, 3, 1, 2, 3, 1, 2, 3}), ""},
        CheckCase{"ShortMatrix", withMale({2, 3, 1, 1, 2, 3}), "the male matrix holds 6 ranks, but n = 3 needs 9."}),
    [](const ::testing::TestParamInfo<CheckCase>& row) { return row.param.name; });

// Matrices of other whole-number types (numpy's) are compared and quoted in their own type:
// an unsigned 2^63 is not a negative rank, nor 255 in a byte -1.
TEST(InstanceCheck, OtherWholeNumberTypesAreQuotedAsGiven)
{
    // Ranks are read n = 3 at a time, so the ninth entry sits in row 3. Read as a signed 64-bit
    // value, 2^63 would be negative; the message must quote it unsigned.
    const std::vector<std::uint64_t> wide{2, 3, 1, 1, 2, 3, 3, 2, std::uint64_t{1} << 63};
    EXPECT_EQ(rankMatrixFrom(std::span<const std::uint64_t>(wide), 3, "female").error().message,
              "rank 9223372036854775808 in row 3 of the female matrix is outside 1 to 3.");
    // 255 in an unsigned byte is quoted as 255, not as the -1 those bits would mean in a signed
    // byte.
    const std::vector<std::uint8_t> bytes{2, 3, 1, 1, 2, 3, 255, 2, 1};
    EXPECT_EQ(rankMatrixFrom(std::span<const std::uint8_t>(bytes), 3, "male").error().message,
              "rank 255 in row 3 of the male matrix is outside 1 to 3.");
    // In a signed byte, -1 stays -1.
    const std::vector<std::int8_t> signedBytes{2, 3, 1, 1, 2, 3, 3, 2, -1};
    EXPECT_EQ(rankMatrixFrom(std::span<const std::int8_t>(signedBytes), 3, "male").error().message,
              "rank -1 in row 3 of the male matrix is outside 1 to 3.");
    // A valid matrix of another element type converts to a RankMatrix holding the same ranks.
    const std::vector<std::uint16_t> sample{2, 3, 1, 1, 2, 3, 3, 2, 1};
    EXPECT_EQ(rankMatrixFrom(std::span<const std::uint16_t>(sample), 3, "male").value(), (RankMatrix{2, 3, 1, 1, 2, 3, 3, 2, 1}));
}

} // namespace
} // namespace stablematch
