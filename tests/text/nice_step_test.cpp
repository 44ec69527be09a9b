/*
 * Checks niceStep against a table of inputs and their expected steps, from a billionth up to
 * billions, taking each value both exactly at a 1, 2 or 5 step and just past one.
 */
#include "text/nice_step.h"

#include <gtest/gtest.h>

#include <utility>

namespace stablematch {
namespace {

// The chart axes and the grid's ruler step by 1, 2 or 5 times a power of ten: exactly at
// such a value, and at the next one just past it, at every scale an axis meets.
TEST(NiceStep, IsTheSmallestOneTwoOrFiveTimesAPowerOfTenAtLeastTheValue)
{
    // Worked rows: 1.01 is past 1, so the step is the next candidate, 2; 7 is past 5 and lands on
    // 10; 32767 is past 20000 and gets 50000; 0.0004 gets 0.0005. EXPECT_DOUBLE_EQ tolerates a few
    // units in the last place, so the small powers of ten need not match bit for bit, and the
    // streamed value names the input that failed.
    for (const auto& [atLeast, step] : std::initializer_list<std::pair<double, double>>{{1, 1},
                                                                                        {1.01, 2},
                                                                                        {2, 2},
                                                                                        {2.5, 5},
                                                                                        {5, 5},
                                                                                        {7, 10},
                                                                                        {10, 10},
                                                                                        {11, 20},
                                                                                        {200, 200},
                                                                                        {201, 500},
                                                                                        {999, 1000},
                                                                                        {32767, 50000},
                                                                                        {4e9, 5e9},
                                                                                        {0.3, 0.5},
                                                                                        {0.1, 0.1},
                                                                                        {0.15, 0.2},
                                                                                        {0.0004, 0.0005},
                                                                                        {1e-9, 1e-9}})
        EXPECT_DOUBLE_EQ(niceStep(atLeast), step) << atLeast;
}

} // namespace
} // namespace stablematch
