/*
 * Writes and reads back the experiment's first line, the command line that names its plan, and
 * decides which layout changes keep rows whole. readExperimentLine splits the line into words,
 * applies each option through readPlanOption, and then accepts the plan only when experimentLine
 * rebuilds exactly the given text. Doubled spaces, another option order or a default written out
 * explicitly therefore all produce a mismatch and are refused.
 */
#include "experiment/csv.h"

#include "experiment/plan_options.h"
#include "text/quoted_text.h"

#include <algorithm>
#include <vector>

namespace stablematch {

std::string experimentLine(const ExperimentPlan& plan)
{
    std::string line(ExperimentLineStart);
    line += " --model " + modelsText(plan.models) + " --sizes " + sizesText(plan.sizes) + " --trials "
            + std::to_string(plan.trials) + " --max-swaps " + std::to_string(plan.maxSwaps) + " --seed "
            + std::to_string(plan.seed);
    if (plan.lattice)
        line += " " + std::string(PlanLatticeFlag);
    // Only a cap that differs from the default is written, so that the lines of files made
    // before --cap existed still name their experiment exactly.
    if (plan.lattice && plan.cap != DefaultCap)
        line += " --cap " + std::to_string(plan.cap);
    if (!plan.dynamics.empty()) {
        line += " --dynamics " + dynamicsText(plan.dynamics) + " --max-steps " + std::to_string(plan.maxSteps);
        // Only a start and an order that differ from the defaults are written, so that the lines
        // of files made before --start and --order existed still name their experiment exactly.
        if (plan.dynamicsPlan.start != DynamicsStartKind::Greedy)
            line += " --start " + startName(plan.dynamicsPlan.start);
        if (plan.dynamicsPlan.order != DynamicsOrder::Random)
            line += " --order " + orderText(plan.dynamicsPlan.order, {});
    }
    // A plan whose shard count is 1 or less leaves out --shard.
    if (plan.shard.count > 1)
        line += " --shard " + std::to_string(plan.shard.index) + '/' + std::to_string(plan.shard.count);
    // The line feed is part of the line, so readExperimentLine adds one before comparing.
    return line + '\n';
}

Expected<ExperimentPlan> readExperimentLine(std::string_view line)
{
    const std::string unknown = "it does not name an experiment as this stablematch-cli writes it";
    // The length is checked before any splitting, so a line of MaxExperimentLineLength characters
    // or more is refused unparsed.
    if (!line.starts_with(ExperimentLineStart) || line.size() >= MaxExperimentLineLength)
        return fail(unknown);
    std::vector<std::string_view> words;
    // The text after the start begins with a space, so the first find returns 0 and that empty
    // word is skipped. Any empty word between doubled spaces is skipped the same way: " --trials
    // 5" gives "--trials" and "5".
    for (std::string_view rest = line.substr(ExperimentLineStart.size()); !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (space != 0)
            words.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    ExperimentPlan plan;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool takesValue = std::find(PlanValueOptions.begin(), PlanValueOptions.end(), words[i]) != PlanValueOptions.end();
        // Apart from the options in PlanValueOptions, PlanLatticeFlag is the only word accepted,
        // and it takes no value.
        if (!takesValue && words[i] != PlanLatticeFlag)
            return fail(unknown + ": " + quotedText(words[i]) + " is not an option of the experiment");
        if (takesValue && i + 1 == words.size())
            return fail(unknown + ": " + std::string(words[i]) + " has no value");
        const std::string_view name = words[i];
        // The ++i consumes the value word, so the loop resumes at the next option.
        const std::string_view value = takesValue ? words[++i] : std::string_view{};
        if (Expected<void> read = readPlanOption(plan, name, value); !read) {
            std::string why = read.error().message;
            // The final period is dropped because the caller embeds this text as a clause and adds
            // its own period.
            if (why.ends_with('.'))
                why.pop_back();
            return fail(unknown + ": " + why);
        }
    }
    // The round trip is what refuses any line that reads into a plan but is not written this way.
    if (experimentLine(plan) != std::string(line) + '\n')
        return fail(unknown);
    return plan;
}

bool rewritesWhole(CsvLayout from, CsvLayout to, const ExperimentPlan& plan)
{
    // First to Current is true only without --lattice, while Current to First is always false.
    return from == to || (from == CsvLayout::First && !plan.lattice);
}

} // namespace stablematch
