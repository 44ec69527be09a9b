#include "cli/run_command.h"

#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "cli/console_host.h"
#include "cli/experiment_command.h"
#include "cli/help_text.h"
#include "cli/instance_command.h"
#include "cli/sample_command.h"
#include "cli/stop_signals.h"
#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "experiment/plan_options.h"
#include "run/run_once.h"
#include "run/run_settings.h"
#include "stablematch/version.h"
#include "text/number_text.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

namespace stablematch {

namespace {

constexpr const char* RunUsage = R"(Usage: stablematch-cli [--n TEXT] [--max-swaps TEXT] [--file NAME] [--seed N]
       stablematch-cli --sample [--replace]
       stablematch-cli analyse [options]      (see stablematch-cli analyse --help)
       stablematch-cli instance [options]     (see stablematch-cli instance --help)
       stablematch-cli experiment [options]   (see stablematch-cli experiment --help)
       stablematch-cli --help | --version

Runs the program's swap method and Gale-Shapley on one instance, as the window's RUN does,
and prints the results area line for line, then the two counts.

{options}
Lines are printed as the run makes them. Problems go to standard error with exit status 1;
a bad command line gives status 2; Ctrl+C ends the run after the line in progress with
status 130. See man stablematch-cli.
)";

// The option list of --help, made from the settings' definitions: the boxes' own rules.
std::string runOptionsHelp()
{
    return helpEntries({
        settingEntry(MatrixSizeSetting, "TEXT"),
        settingEntry(BoxMaxSwapsSetting, "TEXT"),
        {"--file NAME", "a data file to run on instead of the random instance (default: none): n, then both n x n rank "
                        "matrices row by row, separated by blanks, line ends or commas; a name ending in .lists or .json "
                        "is read in those formats (see instance --help). The random draw still happens first, so --n "
                        "must be usable"},
        {"--seed N", "start the random generator from seed N (" + std::to_string(SeedSetting.lowest) + " to "
                         + std::to_string(SeedSetting.highest)
                         + ") and derive its reseed from N instead of the clock, so both matrices can be reproduced; an "
                           "experiment's CSV gives each instance's seed"},
        {"--sample", "write the 3 x 3 example \"sample.txt\" into the current folder, as the Sample File button does, and "
                     "explain it on standard error. A sample.txt that already holds the sample is left alone. One that "
                     "holds anything else is replaced only after you answer y on a terminal (the default is no, which "
                     "keeps it with status 0); with no terminal to ask on it is kept and the status is 1"},
        {"--replace", "with --sample: replace a sample.txt that holds other data, unasked"},
        {"--help", "show this text"},
        {"--version", "show the program's version"},
    });
}

struct RunOptions {
    std::string matrixSize = std::to_string(DefaultMatrixSize);
    std::string maxSwaps = std::to_string(DefaultMaxSwaps);
    std::string fileName;
    std::optional<std::uint64_t> seed;
    bool sample = false;
    bool replace = false;
    bool help = false;
    bool version = false;
};

Expected<RunOptions> readRunOptions(const std::vector<std::string>& args)
{
    const auto given = readCommandLine(args, {{"--help", "-h", "--version", "--sample", "--replace"},
                                              {"--n", "--max-swaps", "--file", "--seed"}});
    if (!given)
        return std::unexpected(given.error());
    RunOptions options;
    for (const CommandOption& option : given->options) {
        if (option.name == "--help" || option.name == "-h") {
            options.help = true;
        } else if (option.name == "--version") {
            options.version = true;
        } else if (option.name == "--sample") {
            options.sample = true;
        } else if (option.name == "--replace") {
            options.replace = true;
        } else if (option.name == "--n") {
            options.matrixSize = option.value;
        } else if (option.name == "--max-swaps") {
            options.maxSwaps = option.value;
        } else if (option.name == "--file") {
            options.fileName = option.value;
        } else {
            if (const Expected<void> read = store(readSetting(SeedSetting, option.value), options.seed); !read)
                return std::unexpected(read.error());
        }
    }
    if (options.replace && !options.sample)
        return fail("--replace goes with --sample: stablematch-cli --sample --replace.");
    return options;
}

int runSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream* answers)
{
    const Expected<RunOptions> options = readRunOptions(args);
    if (!options) {
        err << options.error().message << " See stablematch-cli --help.\n";
        return 2;
    }
    if (options->help) {
        out << usageText(RunUsage, {{"options", runOptionsHelp()}});
        return 0;
    }
    if (options->version) {
        out << "stablematch-cli " << Version << '\n';
        return 0;
    }
    if (options->sample)
        return runSampleCommand(options->replace, out, err, answers);

    const StopSignals signals;
    ConsoleHost host(options->matrixSize, options->maxSwaps, options->fileName, out, err, &StopSignals::requested());
    RandomGenerator generator = options->seed ? RandomGenerator::reproducible(*options->seed) : RandomGenerator();
    const auto tables = std::make_unique<PreferenceTables>();
    const RunOutcome outcome = runOnce(*tables, generator, host);
    if (outcome == RunOutcome::Refused)
        return 1;
    if (outcome == RunOutcome::ProgramEnded) {
        if (StopSignals::signalNumber() != 0)
            err << "Stopped by " << StopSignals::signalName() << " after " << host.labelText(CountLabel::OurAlgorithm)
                << " swaps.\n";
        return StopSignals::exitStatus(1);
    }
    out << "Number of swaps for our  algorithm: " << host.labelText(CountLabel::OurAlgorithm) << '\n'
        << "Number of swaps for GS algorithm: " << host.labelText(CountLabel::GaleShapley) << '\n';
    return 0;
}

} // namespace

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const ConsoleContext& context)
{
    int status = 0;
    const std::string command = args.empty() ? "" : args.front();
    try {
        if (command == "experiment")
            status = runExperimentCommand({args.begin() + 1, args.end()}, out, err, context.errIsTerminal, context.plotter);
        else if (command == "instance")
            status = runInstanceCommand({args.begin() + 1, args.end()}, out, err);
        else if (command == "analyse" || command == "analyze")
            status = runAnalyseCommand({args.begin() + 1, args.end()}, out, err, context.errIsTerminal);
        else
            status = runSingle(args, out, err, context.answers);
    } catch (const std::bad_alloc&) {
        // Advice only in terms of the options the command has.
        const char* advice = command == "experiment"                        ? "smaller sizes or fewer --jobs"
                             : command == "analyse" || command == "analyze" ? "a smaller instance"
                                                                            : "a smaller n";
        err << "Not enough memory for this command: try " << advice
            << ", or free some memory. Files it was writing were left as they were.\n";
        return 1;
    }
    // Every command's output counts: a full disk, a closed standard output or a reader that
    // has gone away is a failure, whatever the command itself achieved.
    errno = 0;
    out.flush();
    if (!out) {
        const int error = errno;
        err << "Cannot write to standard output" << (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
            << ".\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

} // namespace stablematch
