#pragma once

#include "engine/problem.h"
#include "engine/setting.h"
#include "experiment/experiment.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace stablematch {

// The options that decide an experiment's rows, read in one place for the command line and
// for the first line of an experiment's CSV (which is that command line). Their defaults and
// domains are the settings' (plan_settings.h, analysis/settings.h). Messages name the
// option and what it takes: "--trials must be a whole number from 1 to 2147483647, not 'x'."
inline constexpr std::array<std::string_view, 11> PlanValueOptions{"--sizes", "--trials", "--max-swaps", "--seed",
                                                                   "--model", "--cap",    "--dynamics",  "--max-steps",
                                                                   "--start", "--order",  "--shard"};
inline constexpr std::string_view PlanLatticeFlag = "--lattice";

// The whole text as a value of the setting, which the command line spells --NAME: decimal
// digits only (a minus sign where Number has one), within the setting's domain.
template <class Number>
[[nodiscard]] Expected<Number> readSetting(const WholeSetting<Number>& setting, std::string_view text)
{
    const std::optional<Number> value = wholeNumber<Number>(text);
    if (!value || !setting.contains(*value))
        return fail(setting.refusal(optionName(setting.name), quotedText(text), value && *value < setting.lowest));
    return *value;
}

// A swap limit as the window's box reads it (a decimal number rounded to the nearest whole
// number, halves to even, blanks around it ignored), within the setting's domain. Below its
// lowest the message says why, when the setting does.
[[nodiscard]] Expected<int> readRoundedSetting(const WholeSetting<int>& setting, std::string_view text);

// Sets the plan's option `name` (one of PlanValueOptions, or PlanLatticeFlag with an empty
// value) from its text.
[[nodiscard]] Expected<void> readPlanOption(ExperimentPlan& plan, std::string_view name, std::string_view text);

// The dynamics' start and order as an experiment takes them (--start, --order; spelling names
// them as the front end does): the choices that hold for every instance, greedy, men-optimal
// or women-optimal, and random or lowest. A matching file or a sequence of pairs, which analyse
// takes, belongs to one instance and is refused with a sentence that says so and what to use.
[[nodiscard]] Expected<DynamicsStartKind> readExperimentStart(std::string_view text, Spelling spelling = optionName);
[[nodiscard]] Expected<DynamicsOrder> readExperimentOrder(std::string_view text, Spelling spelling = optionName);

// Whether the plan's --start and --order come with --dynamics, when they are not the defaults.
[[nodiscard]] Expected<void> checkDynamicsPlan(const ExperimentPlan& plan, Spelling spelling = optionName);

// Whether a plan made without the command line (the Python module's) is one the command line
// could give: every value within its setting's domain, sizes, models and dynamics each named
// once, a start and order other than the defaults only with dynamics (checkDynamicsPlan), at least one size and one model, models of one kind, and the shard within its count.
// The problem names the first setting that is not, as the front end spells it.
[[nodiscard]] Expected<void> checkPlan(const ExperimentPlan& plan, Spelling spelling = optionName);

// "5,10,20": the sizes as --sizes takes them.
[[nodiscard]] std::string sizesText(const std::vector<int>& sizes);
// "random-swap,best-response": the dynamics as --dynamics takes them.
[[nodiscard]] std::string dynamicsText(const std::vector<DynamicsKind>& kinds);

} // namespace stablematch
