// The memory an experiment's thread is expected to hold, against the peaks measured with
// `/usr/bin/time -v` and /proc's VmPeak (virtual size, less the process's own) for one instance
// on one thread: the estimate must never fall below a peak, nor stand far above the largest of
// its kind, since a size it refuses is one that would have fitted.
#include "experiment/memory_estimate.h"
#include "experiment/memory_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace stablematch {
namespace {

struct PeakRow {
    const char* name;
    int n;
    ModelKind model;
    bool lattice;
    bool dynamics;
    std::size_t measured; // bytes
};

ExperimentPlan planOf(const PeakRow& row)
{
    ExperimentPlan plan;
    plan.sizes = {row.n};
    plan.models = {PreferenceModel{row.model, row.model == ModelKind::MasterList ? 0.9 : 0.0}};
    plan.lattice = row.lattice;
    if (row.dynamics)
        plan.dynamics = {DynamicsKind::RothVandeVate};
    return plan;
}

class MemoryEstimate : public ::testing::TestWithParam<PeakRow> {};

// The largest peaks of each kind: the estimate is at least the peak and at most a fifth above it.
TEST_P(MemoryEstimate, CoversTheMeasuredPeakClosely)
{
    const PeakRow& row = GetParam();
    const std::size_t estimate = bytesPerInstance(planOf(row), row.n);
    EXPECT_GE(estimate, row.measured);
    EXPECT_LE(static_cast<double>(estimate), 1.2 * static_cast<double>(row.measured));
}

constexpr std::size_t KB = 1024;

INSTANTIATE_TEST_SUITE_P(
    Peaks, MemoryEstimate,
    ::testing::Values(PeakRow{"uniform", 10000, ModelKind::Uniform, false, false, 683844 * KB},
                      PeakRow{"uniform_lattice", 10000, ModelKind::Uniform, true, false, 1234124 * KB},
                      PeakRow{"uniform_dynamics", 4000, ModelKind::Uniform, false, true, 218860 * KB},
                      PeakRow{"uniform_lattice_and_dynamics", 4000, ModelKind::Uniform, true, true, 218860 * KB},
                      PeakRow{"masterlist", 10000, ModelKind::MasterList, false, false, 976808 * KB},
                      PeakRow{"masterlist_lattice", 10000, ModelKind::MasterList, true, false, 1746444 * KB},
                      PeakRow{"masterlist_dynamics", 4000, ModelKind::MasterList, false, true, 224924 * KB},
                      PeakRow{"masterlist_lattice_and_dynamics", 6000, ModelKind::MasterList, true, true, 646444 * KB}),
    [](const ::testing::TestParamInfo<PeakRow>& row) { return std::string(row.param.name); });

// A plan is weighed by its most demanding model: one model other than uniform among several
// is enough to need its figure.
TEST(MemoryEstimateTest, AnyModelOtherThanUniformCounts)
{
    ExperimentPlan plan;
    plan.lattice = true;
    const std::size_t uniform = bytesPerInstance(plan, 5000);
    plan.models = {PreferenceModel{}, PreferenceModel{ModelKind::Mallows, 0.5}};
    EXPECT_GT(bytesPerInstance(plan, 5000), uniform);
}

struct RoomRow {
    const char* name;
    int jobs;
    MemoryRoom room;
    const char* refusal; // the start of the message; empty: accepted
};

class MemoryCheck : public ::testing::TestWithParam<RoomRow> {};

// n = 10000 on the uniform model needs about 801 MB a thread.
TEST_P(MemoryCheck, WeighsTheLargestSizeAgainstTheRoom)
{
    const RoomRow& row = GetParam();
    ExperimentPlan plan;
    plan.sizes = {100, 10000};
    plan.jobs = row.jobs;
    const Expected<void> checked = checkExperimentMemory(plan, row.room);
    if (std::string(row.refusal).empty()) {
        EXPECT_TRUE(checked.has_value()) << checked.error().message;
    } else {
        ASSERT_FALSE(checked.has_value());
        EXPECT_TRUE(checked.error().message.starts_with(row.refusal)) << checked.error().message;
    }
}

constexpr std::size_t MB = 1000 * 1000;

INSTANTIATE_TEST_SUITE_P(
    Rooms, MemoryCheck,
    ::testing::Values(RoomRow{"two_jobs_fit", 2, MemoryRoom{1700 * MB, std::nullopt}, ""},
                      RoomRow{"three_jobs_do_not", 3, MemoryRoom{1700 * MB, std::nullopt},
                              "--sizes 10000 needs about 801 MB per instance, 2.4 GB for 3 jobs, but this machine has "
                              "1.7 GB available"},
                      RoomRow{"one_fits_the_address_space", 1, MemoryRoom{std::nullopt, 820 * MB}, ""},
                      RoomRow{"one_does_not", 1, MemoryRoom{std::nullopt, 800 * MB},
                              "--sizes 10000 needs about 801 MB per instance: not enough memory for one in the 800 MB"}),
    [](const ::testing::TestParamInfo<RoomRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
