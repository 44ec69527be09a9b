#include "cli/experiment_options.h"

#include "cli/command_line.h"
#include "cli/option_values.h"
#include "experiment/plan_options.h"

#include <algorithm>

namespace stablematch {

namespace {

const std::vector<std::string> HelpFlags{"--help", "-h"};

bool isHelp(const std::string& name) { return std::find(HelpFlags.begin(), HelpFlags.end(), name) != HelpFlags.end(); }

} // namespace

Expected<ExperimentOptions> readExperimentOptions(const std::vector<std::string>& args)
{
    KnownOptions known{HelpFlags, {"--jobs", "--csv", "--plot", "--resume", "--summary-json"}};
    known.flags.insert(known.flags.end(), {std::string(PlanLatticeFlag), "--every-swap"});
    known.valued.insert(known.valued.end(), PlanValueOptions.begin(), PlanValueOptions.end());
    const Expected<CommandLine> given = readCommandLine(args, known);
    if (!given)
        return std::unexpected(given.error());
    ExperimentOptions options;
    options.plan.jobs = defaultJobs();
    bool maxStepsGiven = false;
    for (const auto& [name, text] : given->options) {
        maxStepsGiven = maxStepsGiven || name == "--max-steps";
        if (isHelp(name)) {
            options.help = true;
        } else if (name == "--every-swap") {
            options.plan.everySwap = true;
        } else if (name == "--jobs") {
            if (const Expected<void> read = store(readSetting(JobsSetting, text), options.plan.jobs); !read)
                return std::unexpected(read.error());
        } else if (name == "--csv" || name == "--resume" || name == "--plot" || name == "--summary-json") {
            const Expected<std::string> file = readFileName(name, text);
            if (!file)
                return std::unexpected(file.error());
            if (name == "--plot" || name == "--summary-json") {
                (name == "--plot" ? options.plot : options.summaryJson) = *file;
                continue;
            }
            if (!options.csv.empty() && (options.resume != (name == "--resume") || options.csv != *file))
                return fail("Give --csv or --resume, once: --resume FILE writes the CSV as --csv FILE does.");
            options.csv = *file;
            options.resume = name == "--resume";
        } else if (Expected<void> read = readPlanOption(options.plan, name, text); !read) {
            return std::unexpected(read.error());
        }
    }
    if (!options.plan.lattice && options.plan.cap != DefaultCap)
        return fail("--cap stops the count of stable matchings that --lattice asks for: give --lattice too, or leave --cap out.");
    // The CSV's first line names the limit only beside the dynamics it limits.
    if (maxStepsGiven && options.plan.dynamics.empty() && !options.help)
        return fail("--max-steps limits the dynamics: give --dynamics too.");
    if (const Expected<void> dynamicsPlan = checkDynamicsPlan(options.plan); !dynamicsPlan && !options.help)
        return std::unexpected(dynamicsPlan.error());
    return options;
}

Expected<MergeOptions> readMergeOptions(const std::vector<std::string>& args)
{
    KnownOptions known{HelpFlags, {"--csv", "--plot"}};
    known.takesArguments = true;
    const Expected<CommandLine> given = readCommandLine(args, known);
    if (!given)
        return std::unexpected(given.error());
    MergeOptions options;
    options.parts = given->arguments;
    for (const auto& [name, text] : given->options) {
        if (isHelp(name)) {
            options.help = true;
            continue;
        }
        const Expected<std::string> file = readFileName(name, text);
        if (!file)
            return std::unexpected(file.error());
        (name == "--csv" ? options.csv : options.plot) = *file;
    }
    if (!options.help && options.parts.empty())
        return fail("experiment merge needs the CSV files of the parts.");
    if (!options.help && options.csv.empty())
        return fail("experiment merge needs --csv FILE for the joined CSV.");
    return options;
}

} // namespace stablematch
