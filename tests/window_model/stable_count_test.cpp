#include "window_model/stable_count.h"

#include "analysis/instance_analysis.h"
#include "analysis/rotation_poset.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

using testing::NamedInstance;

RotationPoset posetOf(const Instance& instance) { return rotationPoset(instance, galeShapleyOn(instance).matching); }

// The count agrees with the enumeration the console's analyse reports, on instances small
// enough to enumerate: random ones, and built ones with many rotations and orders between them.
std::vector<NamedInstance> enumerable()
{
    std::vector<NamedInstance> rows = testing::smallInstances();
    for (const int n : {12, 20, 30})
        rows.push_back({"cyclic_" + std::to_string(n), testing::cyclicInstance(n)});
    for (const std::uint32_t seed : {1u, 2u, 3u})
        rows.push_back({"random_60_seed_" + std::to_string(seed), testing::randomInstance(60, seed)});
    rows.push_back({"blocks_14", testing::blockInstance(14)});
    return rows;
}

class CountsAgreeWithTheEnumeration : public ::testing::TestWithParam<NamedInstance> {};

TEST_P(CountsAgreeWithTheEnumeration, Exactly)
{
    const Instance& instance = GetParam().instance;
    const StableAnalysis analysed = analyseStable(instance);
    ASSERT_TRUE(analysed.stableMatchings.complete);
    const StableCount counted = countStableMatchings(posetOf(instance));
    EXPECT_TRUE(counted.exact);
    EXPECT_EQ(counted.count, analysed.stableMatchings.count);
}

INSTANTIATE_TEST_SUITE_P(Instances, CountsAgreeWithTheEnumeration, ::testing::ValuesIn(enumerable()),
                         [](const ::testing::TestParamInfo<NamedInstance>& row) { return row.param.name; });

struct BeyondCase {
    const char* name;
    Instance instance;
    std::size_t maxSteps;
    StableCount expected;
};

void PrintTo(const BeyondCase& row, std::ostream* out) { *out << row.name; }

class CountsBeyondTheEnumeration : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(CountsBeyondTheEnumeration, ExactOrSayNot)
{
    const StableCount counted = countStableMatchings(posetOf(GetParam().instance), GetParam().maxSteps);
    EXPECT_EQ(counted.exact, GetParam().expected.exact);
    EXPECT_EQ(counted.count, GetParam().expected.count);
}

INSTANTIATE_TEST_SUITE_P(
    Posets, CountsBeyondTheEnumeration,
    ::testing::Values(
        // 40 rotations none of which precedes another: every subset is closed.
        BeyondCase{"FortyIndependentRotations", testing::blockInstance(40), StableCountSteps, {std::uint64_t{1} << 40U, true}},
        BeyondCase{
            "SixtyThreeIndependentRotations", testing::blockInstance(63), StableCountSteps, {std::uint64_t{1} << 63U, true}},
        // 2^64 does not fit: the count says it is not exact rather than wrapping round.
        BeyondCase{"SixtyFourIndependentRotationsOverflow", testing::blockInstance(64), StableCountSteps, {0, false}},
        BeyondCase{"OneStableMatching", Instance{2, {1, 2, 2, 1}, {1, 2, 2, 1}}, StableCountSteps, {1, true}},
        // The cyclic instance's rotations are all joined: a budget of one step cannot count them.
        BeyondCase{"OutOfSteps", testing::cyclicInstance(12), 1, {0, false}}),
    [](const ::testing::TestParamInfo<BeyondCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
