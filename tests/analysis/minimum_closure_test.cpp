/*
 * Checks minimumWeightClosure on small hand-made graphs. It must return one flag per item marking
 * the set of least total weight in which every chosen item's predecessors are also chosen, where
 * the empty set weighs zero.
 */
#include "analysis/minimum_closure.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct ClosureRow {
    const char* name;
    std::vector<std::int64_t> weight;
    std::vector<std::vector<int>> predecessors;
    std::vector<bool> expected;
};

void PrintTo(const ClosureRow& row, std::ostream* out) { *out << row.name; }

class MinimumClosureTest : public ::testing::TestWithParam<ClosureRow> {};

TEST_P(MinimumClosureTest, ChoosesTheLightestClosedSet)
{
    EXPECT_EQ(minimumWeightClosure(GetParam().weight, GetParam().predecessors), GetParam().expected);
}

// In only_the_cheaper_branch, items 0 and 1 together weigh 1 - 3 = -2 and are taken, while items 2
// and 3 weigh 5 - 4 = 1, worse than leaving them out. When every weight is positive, the empty set
// wins.
INSTANTIATE_TEST_SUITE_P(
    Graphs, MinimumClosureTest,
    ::testing::Values(ClosureRow{"nothing", {}, {}, {}}, ClosureRow{"all_positive_stays_empty", {3, 1}, {{}, {}}, {false, false}},
                      ClosureRow{"free_items_taken_when_negative", {-2, 1, -1}, {{}, {}, {}}, {true, false, true}},
                      ClosureRow{"predecessor_worth_its_weight", {2, -5}, {{}, {0}}, {true, true}},
                      ClosureRow{"predecessor_too_heavy", {6, -5}, {{}, {0}}, {false, false}},
                      ClosureRow{"chain_paid_by_its_end", {1, 1, -3}, {{}, {0}, {1}}, {true, true, true}},
                      ClosureRow{"shared_predecessor_paid_together", {4, -3, -3}, {{}, {0}, {0}}, {true, true, true}},
                      ClosureRow{"only_the_cheaper_branch", {1, -3, 5, -4}, {{}, {0}, {}, {2}}, {true, true, false, false}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
