/*
 * Runs the analyse subcommand: it parses the command line, builds the one instance a console run
 * would use, runs every analysis part with any dynamics, and prints a text or JSON report.
 * readOptions turns the arguments into Options and checks the settings that do not depend on the
 * instance. instanceFor loads or draws the instance. runAnalyseCommand then fills in what needs
 * the instance or the process: the dynamics seed, the start matching, the size checks and the stop
 * token. Exit status 2 means a bad command line and 1 means any other failure. A signal that cuts
 * a part short still gives a report, followed by a signal-based status.
 */
#include "cli/analyse_command.h"

#include "analysis/analyse_run.h"
#include "analysis/analysis_json.h"
#include "analysis/instance_analysis.h"
#include "cli/analysis_report.h"
#include "cli/command_line.h"
#include "cli/drawn_instance.h"
#include "cli/dynamics_report.h"
#include "cli/help_text.h"
#include "cli/option_values.h"
#include "cli/progress_line.h"
#include "cli/stop_signals.h"
#include "datafile/instance_format.h"
#include "datafile/matching_file.h"
#include "engine/preference_tables.h"
#include "engine/random_instance.h"
#include "experiment/plan_options.h"
#include "run/box_reading.h"
#include "text/number_text.h"

#include <memory>
#include <optional>
#include <ostream>
#include <utility>

namespace stablematch {

namespace {

// The {options} placeholder is replaced with optionsHelp's text in the --help branch of
// runAnalyseCommand.
constexpr const char* Usage = R"(Usage: stablematch-cli analyse [--file NAME | --n TEXT [--seed N]] [options]

Analyses one instance, the one a run with the same --file, or --n and --seed, would use:
whether the swap method cycles (from which swap, how often it repeats), the costs of each
method's final matching, how many stable matchings there are and which are best, and where
both methods stand among them.

{options}
--json prints one object:
  n                 the instance's size
  interrupted       null, or the part a signal interrupted: gale_shapley, stable_optima,
                    enumeration, swap_method or dynamics; the parts after it are null
  swap_method       matching, swaps, steps, stopped_by ("no swap left", "limit",
                    "interrupted", or "never" for a cycle that a limit of 0 or below never
                    stops: swaps and steps are then null and matching is the cycle's first),
                    cycle (null or {start, period, period_steps}), cycle_search (null, or
                    {bound, note: "no cycle within H swaps"} when --cycle-search, or a
                    signal, stopped the search first), costs, blocking_pairs (a count),
                    stable, nearest_stable (null or {matching, distance: the men with
                    another partner}); the last four are null when a signal interrupted
                    the swap method
  gale_shapley      matching, accepted_proposals, proposals (in all, accepted or not),
                    costs, is_men_optimal
  stable_matchings  count, complete, interrupted (a signal ended the enumeration: count is
                    a lower bound), rotations, and men_optimal, women_optimal, egalitarian,
                    minimum_regret, sex_equal, each {matching, costs}
  dynamics          with --dynamics, one object per name: matching (0 for a single man),
                    steps, stable, stopped_by (stable, limit, cycle, not blocking or
                    interrupted), place, blocking_pairs, singles, costs (or null), cycle
                    (null or {start, period}: --order lowest or pairs), not_blocking (null
                    or [man, woman]: the given pair that ended the run)
A matching lists the woman of man 1..n; costs are {men, women, egalitarian, sex_equality,
regret}.

Costs: men and women are the rank sums of each side (1 is a first choice), egalitarian
their sum, sex-equality their difference, regret the worst rank anyone gives their partner.
The parts are found in this order: Gale-Shapley, the rotations and the stable optima, the
enumeration of stable matchings, the swap method, then each dynamics. Ctrl+C, SIGTERM or
SIGHUP end the part in progress within a second, and the parts after it are not run: the
report (text or JSON) is printed with the parts finished and what the interrupted one
reached (an enumeration's count as a lower bound: "at least", "complete": false,
"interrupted": true; the swap method's or a dynamics' steps so far), a last line names the
part interrupted, and the exit status is 128 plus the signal's number (130 for Ctrl+C). A
signal once every part is finished changes nothing. On a terminal, standard error shows the
part in progress with its count and rate meanwhile, on one line cleared before the report.
Problems go to standard error with exit status 1; a bad command line gives status 2.
)";

// The option list of --help, made from the settings' definitions.
std::string optionsHelp()
{
    // The largest size comes from the setting itself, so the --file and --n entries follow any
    // change to InstanceSizeSetting.
    const std::string largest = std::to_string(InstanceSizeSetting.highest);
    return helpEntries({
        {"--file NAME", "the data file to analyse (n from 1 to " + largest
                            + "), in the format its extension names, as the window reads it: .json json, .lists lists, "
                              "anything else ranks (both n x n rank matrices)"},
        {"--format F", "ranks, lists or json: how --file is written, which must be the format its extension names (see "
                       "instance --help)"},
        {"--n TEXT", "the size of a random instance, read like the window's box (default \"" + std::to_string(DefaultMatrixSize)
                         + "\"), or a whole number up to " + largest},
        {"--seed N", "the random instance's seed, " + std::to_string(SeedSetting.lowest) + " to "
                         + std::to_string(SeedSetting.highest)
                         + "; without it the women's ranks depend on the clock, as in a run"},
        {"--model M", "uniform (default), mallows:PHI, masterlist:P or euclidean:D: the instance an experiment's row with "
                      "this n, seed and model ran (needs --seed)"},
        settingEntry(AnalysisMaxSwapsSetting, "N", "; a decimal number is rounded to the nearest, halves to even"),
        settingEntry(CycleSearchSetting, "H",
                     "; when it is reached the report says \"no cycle within H swaps\". The search goes on past "
                     "--max-swaps: on a large instance it takes the longest of the analysis"),
        settingEntry(CapSetting, "N",
                     ", and so is the sex-equal optimum's choice. The egalitarian, minimum-regret and nearest stable "
                     "matchings are exact whatever the count"),
        {"--dynamics LIST",
         "also resolve blocking pairs the ways the literature studies, from the swap method's first matching (or --start): "
         "random-swap "
         "(a random blocking pair marries, their former partners marry each other), roth-vande-vate (a random blocking "
         "pair marries, their former partners become single) and best-response (a random man in a blocking pair marries "
         "the woman he likes best among those who would take him; former partners become single); separated by commas. "
         "Each reports its steps, whether it reached a stable matching and which (men-optimal, women-optimal or other)"},
        settingEntry(MaxStepsSetting, "N", ": a run still unstable then reports \"no stable matching reached within the limit\""),
        settingEntry(DynamicsSeedSetting, "S"),
        settingEntry(DynamicsStartSetting, "S", "; only with --dynamics"),
        settingEntry(DynamicsOrderSetting, "O", "; only with --dynamics"),
        {"--json", "a machine-readable report instead of the text"},
        {"--help", "show this text"},
    });
}

// Holds everything read from the command line before the instance is loaded. Fields that need n or
// the process are filled in later by runAnalyseCommand.
struct Options {
    // Kept as text because instanceFor reads it by the window's box rules first and only then as a
    // plain whole number.
    std::string matrixSize = std::to_string(DefaultMatrixSize);
    std::string fileName;
    // Besides seeding the draw, this is the fallback for the dynamics seed when --dynamics-seed is
    // absent.
    std::optional<std::uint64_t> seed;
    bool json = false;
    bool help = false;
    std::optional<InstanceFormat> format;
    DrawnInstanceOptions draw; // --model
    std::optional<std::uint64_t> dynamicsSeed;
    // These two flags only decide whether runAnalyseCommand warns that the cycle search reaches
    // past the swap limit.
    bool maxSwapsGiven = false;
    bool cycleSearchGiven = false;
    AnalyseSettings settings; // all but the dynamics' seed, the start matching (read once n is known) and the stop token
    std::string start{DynamicsStartSetting.defaultValue}; // a name, or the matching file's
};

Expected<Options> readOptions(const std::vector<std::string>& args)
{
    // The first list holds the options used without a value, the second those that take one.
    const auto given = readCommandLine(args,
                                       {{"--help", "-h", "--json"},
                                        {"--file", "--n", "--seed", "--max-swaps", "--cap", "--format", "--model", "--dynamics",
                                         "--max-steps", "--dynamics-seed", "--cycle-search", "--start", "--order"}});
    if (!given)
        return std::unexpected(given.error());
    Options options;
    AnalyseSettings& settings = options.settings;
    // Options are handled in the order given, and the first value that fails to parse ends the
    // reading with its error.
    for (const auto& [name, text] : given->options) {
        options.maxSwapsGiven = options.maxSwapsGiven || name == "--max-swaps";
        options.cycleSearchGiven = options.cycleSearchGiven || name == "--cycle-search";
        // A default-constructed expected<void> holds a value, so the branches that only set a
        // field pass the check below.
        Expected<void> read;
        // The final else handles --cap, the one accepted name not tested by an earlier branch.
        if (name == "--help" || name == "-h")
            options.help = true;
        else if (name == "--json")
            options.json = true;
        else if (name == "--file")
            options.fileName = text;
        else if (name == "--n")
            options.matrixSize = text;
        else if (name == "--seed")
            read = store(readSetting(SeedSetting, text), options.seed);
        else if (name == "--max-swaps")
            read = store(readRoundedSetting(AnalysisMaxSwapsSetting, text), settings.maxSwaps);
        else if (name == "--format")
            read = store(readInstanceFormat(text), options.format);
        else if (name == "--model")
            read = readDrawnInstanceOption(options.draw, name, text);
        else if (name == "--dynamics")
            read = store(readDynamicsList(text), settings.dynamics);
        else if (name == "--max-steps")
            read = store(readSetting(MaxStepsSetting, text), settings.maxSteps);
        else if (name == "--dynamics-seed")
            read = store(readSetting(DynamicsSeedSetting, text), options.dynamicsSeed);
        else if (name == "--start")
            read = store(readFileName(name, text), options.start);
        else if (name == "--order")
            read = store(readDynamicsOrder(text), settings.order);
        else if (name == "--cycle-search")
            read = store(readSetting(CycleSearchSetting, text), settings.cycleSearch);
        else
            read = store(readSetting(CapSetting, text), settings.cap);
        if (!read)
            return std::unexpected(read.error());
    }
    // Conflicts between options are checked only after the loop, so they are found whatever order
    // the options came in.
    if (!options.fileName.empty() && options.seed)
        return fail("--seed draws a random instance, --file reads one: give one of them.");
    if (!options.fileName.empty() && options.draw.modelGiven)
        return fail("--model draws a random instance, --file reads one: give one of them.");
    if (options.fileName.empty() && options.format)
        return fail("--format tells how --file is written; without --file there is nothing to read.");
    // The value is discarded: this only makes sure --format agrees with the format the file's
    // extension names.
    if (options.format) {
        if (const Expected<InstanceFormat> format = formatForFile(std::string(trimmed(options.fileName)), options.format);
            !format)
            return std::unexpected(format.error());
    }
    // Only the kind is decided here. A matching file named by --start is loaded in
    // runAnalyseCommand, once the instance's n is known.
    settings.start = dynamicsStartKind(options.start);
    // Validates settings that need no instance; checkFor in runAnalyseCommand later checks them
    // against n.
    if (const Expected<void> checked = settings.check(); !checked)
        return std::unexpected(checked.error());
    if (options.draw.model.kind != ModelKind::Uniform && !options.seed)
        return fail("--model needs --seed: the seed names the instance.");
    return options;
}

// The instance a run would use: the file's, or the random draw of that size and seed.
Expected<Instance> instanceFor(const Options& options)
{
    // A file's own size is accepted up to the console's largest instance, not the window's box
    // limit.
    if (!options.fileName.empty())
        return loadInstanceFile(std::string(trimmed(options.fileName)), options.format, InstanceSizeSetting.highest);
    // The window's box rules, and beyond its range any whole number the console takes.
    Expected<int> n = readMatrixSize(options.matrixSize);
    // The wider console range is tried only when the window's rules reject the text and it parses
    // as a number above the window's highest. For example, a whole number inside
    // InstanceSizeSetting's range is then accepted, while one with a fractional part, such as a
    // value ending in .5, fails.
    if (const std::optional<double> larger = parseDecimal(trimmed(options.matrixSize));
        !n && larger && *larger > MatrixSizeSetting.highest) {
        const std::optional<int> whole = wholeNumber<int>(trimmed(options.matrixSize));
        if (!whole || *whole > InstanceSizeSetting.highest)
            return fail("--n beyond the window's " + std::to_string(MatrixSizeSetting.highest) + " must be a whole number up to "
                        + std::to_string(InstanceSizeSetting.highest) + ", not '" + options.matrixSize + "'.");
        n = *whole;
    }
    if (!n)
        return std::unexpected(n.error());
    // With a seed, the draw follows --model, so it matches the instance an experiment's row with
    // that n, seed and model ran.
    if (options.seed) {
        DrawnInstanceOptions draw = options.draw;
        draw.n = *n;
        draw.seed = options.seed;
        return drawnInstance(draw);
    }
    // Reached only without --seed, so the generator here is always the default-constructed one and
    // the draw is uniform.
    RandomGenerator generator = options.seed ? RandomGenerator::reproducible(*options.seed) : RandomGenerator();
    return randomInstance(*n, generator);
}

} // namespace

// errIsTerminal decides whether the progress line is shown on err while the parts run.
int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    const Expected<Options> options = readOptions(args);
    // Any command-line error exits with 2 and points to the help.
    if (!options) {
        err << options.error().message << " See stablematch-cli analyse --help.\n";
        return 2;
    }
    if (options->help) {
        out << usageText(Usage, {{"options", optionsHelp()}});
        return 0;
    }
    const Expected<Instance> instance = instanceFor(*options);
    if (!instance) {
        err << instance.error().message << '\n';
        return 1;
    }
    // A limit given alone does not bound the search for the cycle, which on a large instance
    // takes the longest of the analysis: say so before it starts.
    const AnalyseSettings& asked = options->settings;
    // Warns only when --max-swaps was given without --cycle-search and is a positive limit below
    // the search bound. For example, --max-swaps 100 with a larger default bound warns; 0 or below
    // sets no limit, so no warning is given.
    if (options->maxSwapsGiven && !options->cycleSearchGiven && asked.maxSwaps > 0 && asked.maxSwaps < asked.cycleSearch)
        err << "The swap method stops at swap " << asked.maxSwaps << ", but its cycle is looked for up to swap "
            << asked.cycleSearch << " (--cycle-search " << asked.maxSwaps << " looks no further than the limit).\n";
    // A signal ends the part in progress, which may otherwise run for ages; the report follows.
    const StopSignals signals;
    // A copy, because the dynamics seed, the start matching and the stop token are added here.
    AnalyseSettings settings = options->settings;
    // --dynamics-seed wins, then --seed, then DefaultDynamicsSeed, so an instance named by a seed
    // also gets repeatable dynamics.
    settings.dynamicsSeed = options->dynamicsSeed.value_or(options->seed.value_or(DefaultDynamicsSeed));
    if (settings.start == DynamicsStartKind::Given) {
        // The matching file is read against the loaded instance's n, which is why this waits until
        // the instance exists.
        Expected<Matching> start = loadMatchingFile(options->start, instance->n);
        if (!start) {
            err << start.error().message << '\n';
            return 1;
        }
        settings.startMatching = std::move(*start);
    }
    // Catches settings that are valid on their own but do not fit this n.
    if (const Expected<void> fits = settings.checkFor(instance->n); !fits) {
        err << fits.error().message << '\n';
        return 1;
    }
    // Scoping the ProgressLine inside the lambda ends it before any report is written. The stop
    // token joins the signal request with the line's progress, so each part can both stop and
    // report its counts.
    const AnalyseResult result = [&] {
        ProgressLine line(err, errIsTerminal); // cleared before the report is printed
        settings.stop = StopToken(StopSignals::requested(), line.progress());
        return analyseWithDynamics(*instance, settings);
    }();
    const InstanceAnalysis& analysis = result.analysis;
    // The JSON object carries the dynamics and the interruption itself. The text form prints them
    // as separate sections after the analysis report.
    if (options->json) {
        out << analyseJson(result).dump(2) << '\n';
    } else {
        printAnalysisReport(out, analysis);
        printDynamicsReport(out, result.dynamics, settings.maxSteps);
        if (result.interrupted())
            out << "\nInterrupted during " << result.interruptedPart() << ": nothing after it was run.\n";
    }
    // A signal counts only when it cut a part short: once every part is finished, a late one
    // changes nothing.
    if (!result.interrupted())
        return 0;
    // The summary goes to err, so standard output holds only the report in either format.
    err << "Stopped by " << StopSignals::signalName() << " during " << result.interruptedPart();
    // Only a stopped enumeration leaves a count that is a lower bound; for other parts the report
    // simply ends at the part interrupted.
    if (analysis.stableMatchings.stopped)
        err << ": it ended after " << counted(static_cast<long long>(analysis.stableMatchings.count), "stable matching")
            << ", so the count is a lower bound.\n";
    else
        err << ": the report covers what was done up to there.\n";
    // The status comes from StopSignals; the usage text states it is 128 plus the signal's number.
    return StopSignals::exitStatus(1);
}

} // namespace stablematch
