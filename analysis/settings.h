#pragma once

#include "analysis/swap_cycle.h"
#include "engine/setting.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace stablematch {

// The settings of an analysis of one instance, each with its default as a named constant:
// what `analyse` and the window's analysis take, and what the experiment shares with them.

// The swap limit when none is given, for a run, an analysis and an experiment alike: the
// window's max swaps box starts with it.
inline constexpr int DefaultMaxSwaps = 100;
// How many stable matchings are enumerated before the count stops (a lower bound then).
inline constexpr std::size_t DefaultCap = 100000;
// The dynamics' step limit, for an analysis and an experiment alike.
inline constexpr long long DefaultMaxSteps = 1000000;
// The seed of the dynamics' random choices when the instance has none (it was read from a
// file); a drawn instance's seed is taken otherwise.
inline constexpr std::uint64_t DefaultDynamicsSeed = 1;
// How far the swap method's cycle is looked for beyond the limit: DefaultCycleSearch, beside
// runSwapMethod (analysis/swap_cycle.h).

// The analysis' swap limit takes any int: it finds the swap method's cycle, so a limit of 0
// or below, which never stops a cycling instance, still has an answer ("never stops"), and a
// large instance's cycle may start beyond the window's 16-bit limit.
inline constexpr WholeSetting<int> AnalysisMaxSwapsSetting{
    .name = "max-swaps",
    .defaultValue = DefaultMaxSwaps,
    .lowest = std::numeric_limits<int>::min(),
    .highest = std::numeric_limits<int>::max(),
    .help = "the swap method's limit, any whole number (default {default}), beyond the window's 16-bit ones since the "
            "analysis finds the cycle: a limit of 0 or below never stops a cycling instance, and the report then says so",
};

inline constexpr WholeSetting<std::size_t> CapSetting{
    .name = "cap",
    .defaultValue = DefaultCap,
    .lowest = 1,
    .highest = std::numeric_limits<std::size_t>::max(),
    .openAbove = true,
    .help = "stop enumerating an instance's stable matchings after N, {lowest} or more (default {default}); the count "
            "is then a lower bound",
};

inline constexpr WholeSetting<int> CycleSearchSetting{
    .name = "cycle-search",
    .defaultValue = DefaultCycleSearch,
    .lowest = 1,
    .highest = std::numeric_limits<int>::max(),
    .help = "look for the swap method's cycle up to swap H, or up to the limit when that is larger, {lowest} to "
            "{highest} (default {default}, enough for n up to 1000); a limit of 0 or below searches without a bound",
};

inline constexpr WholeSetting<long long> MaxStepsSetting{
    .name = "max-steps",
    .defaultValue = DefaultMaxSteps,
    .lowest = 1,
    .highest = std::numeric_limits<long long>::max(),
    .openAbove = true,
    .help = "the dynamics' step limit, {lowest} or more (default {default})",
};

inline constexpr WholeSetting<std::uint64_t> DynamicsSeedSetting{
    .name = "dynamics-seed",
    .defaultValue = DefaultDynamicsSeed,
    .lowest = 0,
    .highest = std::numeric_limits<std::uint64_t>::max(),
    .help = "the seed of the dynamics' random choices, {lowest} to {highest} (default: the instance's seed, or {default} "
            "for an instance read from a file), so that the same seed gives the same paths",
};

// Where the dynamics start and how they choose the next blocking pair: texts that
// dynamicsStartKind and readDynamicsOrder (analysis/dynamics.h) read. A front end may take more
// (the Python module also takes the start matching itself and the pairs as tuples).
inline constexpr TextSetting DynamicsStartSetting{
    .name = "start",
    .defaultValue = "greedy",
    .help = "where the dynamics start (default {default}): greedy, the swap method's first matching; men-optimal or "
            "women-optimal, a stable optimum (nothing is left to resolve); or a file holding a matching: the woman of "
            "man 1..n, 0 for single, separated by spaces, commas or line breaks, '#' starting a comment (a report's "
            "\"matching\" pastes as it is)",
};

inline constexpr TextSetting DynamicsOrderSetting{
    .name = "order",
    .defaultValue = "random",
    .help = "how the dynamics choose the next blocking pair (default {default}): random, drawn uniformly with the "
            "dynamics' seed; lowest, the lowest man and then woman (best-response moves that man); or pairs MAN:WOMAN "
            "separated by commas, resolved in turn over and over by random-swap and roth-vande-vate (a pair that does "
            "not block when its turn comes ends the run). The last two are deterministic: a matching met again is "
            "reported as a cycle, with the step it starts at and its period",
};

} // namespace stablematch
