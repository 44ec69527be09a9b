#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace stablematch {

// The options that decide an experiment's rows, read in one place for the command line and
// for the first line of an experiment's CSV (which is that command line). Their defaults are
// ExperimentPlan's. Messages name the option and what it takes:
// "--trials must be a whole number from 1 to 2147483647, not 'x'."
inline constexpr std::array<std::string_view, 9> PlanValueOptions{"--sizes", "--trials",   "--max-swaps", "--seed", "--model",
                                                                  "--cap",   "--dynamics", "--max-steps", "--shard"};
inline constexpr std::string_view PlanLatticeFlag = "--lattice";

// The whole text as a whole number from lowest to highest, for option `name`.
template <class Number>
[[nodiscard]] Expected<Number> readWholeOption(std::string_view name, std::string_view text, Number lowest, Number highest)
{
    const std::optional<Number> value = wholeNumber<Number>(text);
    if (!value || *value < lowest || *value > highest)
        return fail(std::string(name) + " must be a whole number from " + std::to_string(lowest) + " to "
                    + std::to_string(highest) + ", not " + quotedText(text) + ".");
    return *value;
}

// --seed: 0 to 2^64 - 1.
[[nodiscard]] Expected<std::uint64_t> readSeedOption(std::string_view text);

// --cap: 1 or more stable matchings, for analyse and experiment alike.
[[nodiscard]] Expected<std::size_t> readCap(std::string_view text);

// --max-swaps: a decimal number rounded to the nearest whole number, halves to even, as the
// window's box reads it, from lowest to the largest int. Below 1 the message says why a
// limit of 0 or below is refused.
[[nodiscard]] Expected<int> readSwapLimitOption(std::string_view text, int lowest);

// --max-steps: the dynamics' limit, 1 or more.
[[nodiscard]] Expected<long long> readMaxSteps(std::string_view text);

// Sets the plan's option `name` (one of PlanValueOptions, or PlanLatticeFlag with an empty
// value) from its text.
[[nodiscard]] Expected<void> readPlanOption(ExperimentPlan& plan, std::string_view name, std::string_view text);

// "5,10,20": the sizes as --sizes takes them.
[[nodiscard]] std::string sizesText(const std::vector<int>& sizes);
// "random-swap,best-response": the dynamics as --dynamics takes them.
[[nodiscard]] std::string dynamicsText(const std::vector<DynamicsKind>& kinds);

} // namespace stablematch
