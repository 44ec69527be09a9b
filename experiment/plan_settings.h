#pragma once

#include "analysis/settings.h"
#include "engine/preference_tables.h"
#include "engine/setting.h"

#include <array>
#include <cstdint>
#include <limits>

namespace stablematch {

// The settings of an experiment's plan (ExperimentPlan), each with its default as a named
// constant. The swap limit's default, the cap and the dynamics' step limit are the
// analysis' (analysis/settings.h); what the experiment reads of them is the same.

// The sizes tried when none are given.
inline constexpr std::array DefaultSizes{5, 10, 20, 40, 80, 119};
inline constexpr int DefaultTrials = 100;
inline constexpr std::uint64_t DefaultExperimentSeed = 1;
// Threads the plan runs on when none are given; the console takes the machine's cores.
inline constexpr int DefaultJobs = 1;
inline constexpr int MaxJobs = 256;
inline constexpr int MaxShards = 1000000;

// The size of a drawn instance, an experiment's and analyse's or instance's alike: anything
// the tables of a front end without a window hold.
inline constexpr WholeSetting<int> InstanceSizeSetting{
    .name = "n",
    .defaultValue = DefaultSizes.front(),
    .lowest = 1,
    .highest = MaxHeadlessPeople,
    .help = "the number of men and of women, {lowest} to {highest}",
};

inline constexpr WholeSetting<int> TrialsSetting{
    .name = "trials",
    .defaultValue = DefaultTrials,
    .lowest = 1,
    .highest = std::numeric_limits<int>::max(),
    .help = "instances per size (and model), {lowest} to {highest} (default {default})",
};

// The experiment's swap limit is positive: each instance must end, and a limit of 0 or below
// never stops one whose swaps cycle (the analysis, which finds the cycle, takes any).
inline constexpr WholeSetting<int> ExperimentMaxSwapsSetting{
    .name = "max-swaps",
    .defaultValue = DefaultMaxSwaps,
    .lowest = 1,
    .highest = std::numeric_limits<int>::max(),
    .help = "the swap limit, {lowest} to {highest} (default {default})",
    .whyLowest = "a limit of 0 or below never stops an instance whose swaps cycle",
};

inline constexpr WholeSetting<std::uint64_t> SeedSetting{
    .name = "seed",
    .defaultValue = DefaultExperimentSeed,
    .lowest = 0,
    .highest = std::numeric_limits<std::uint64_t>::max(),
    .help = "the experiment's seed, {lowest} to {highest} (default {default})",
};

inline constexpr WholeSetting<int> JobsSetting{
    .name = "jobs",
    .defaultValue = DefaultJobs,
    .lowest = 1,
    .highest = MaxJobs,
    .help = "threads, {lowest} to {highest}",
};

} // namespace stablematch
