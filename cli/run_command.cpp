#include "cli/run_command.h"

#include "cli/command_line.h"
#include "cli/console_host.h"
#include "cli/experiment_command.h"
#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "run/run_once.h"
#include "run/write_sample_file.h"
#include "stablematch/version.h"

#include <memory>
#include <optional>
#include <ostream>

namespace stablematch {

namespace {

constexpr const char* Usage = R"(Usage: stablematch-cli [--n TEXT] [--max-swaps TEXT] [--file NAME] [--seed N]
       stablematch-cli --sample
       stablematch-cli experiment [options]   (see stablematch-cli experiment --help)
       stablematch-cli --help | --version

Runs the program's swap method and Gale-Shapley on one instance, as the window's RUN does,
and prints the results area line for line, then the two counts.

  --n TEXT          the matrix size box, "Enter matrix size, n:" (default "5"); read like
                    the box: blanks ignored, fractions rounded down, 1 to 119
  --max-swaps TEXT  the max swaps box (default "100"); rounded to the nearest whole number,
                    halves to even, -32768 to 32767. 0 or a negative limit never stops a
                    cycling instance: stop it with Ctrl+C
  --file NAME       a data file to run on instead of the random instance (default: none):
                    n, then both n x n rank matrices row by row, separated by blanks, line
                    ends or commas. The random draw still happens first, so --n must be usable
  --seed N          start the random generator from seed N (0 to 4294967295) and derive its
                    reseed from N instead of the clock, so both matrices can be reproduced
  --sample          write the 3 x 3 example "sample.txt" into the current folder, as the
                    Sample File button does, and explain it on standard error
  --help            show this text
  --version         show the program's version

Problems go to standard error with exit status 1; a bad command line gives status 2.
See man stablematch-cli.
)";

struct Options {
    std::string matrixSize = "5";
    std::string maxSwaps = "100";
    std::string fileName;
    std::optional<std::uint32_t> seed;
    bool sample = false;
    bool help = false;
    bool version = false;
};

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error)
{
    const auto given = readCommandLine(args, {"--help", "-h", "--version", "--sample"}, {"--n", "--max-swaps", "--file", "--seed"}, error);
    if (!given)
        return std::nullopt;
    Options options;
    for (const CommandOption& option : *given) {
        if (option.name == "--help" || option.name == "-h") {
            options.help = true;
        } else if (option.name == "--version") {
            options.version = true;
        } else if (option.name == "--sample") {
            options.sample = true;
        } else if (option.name == "--n") {
            options.matrixSize = option.value;
        } else if (option.name == "--max-swaps") {
            options.maxSwaps = option.value;
        } else if (option.name == "--file") {
            options.fileName = option.value;
        } else if (!(options.seed = wholeNumber<std::uint32_t>(option.value))) {
            error = "--seed must be a whole number from 0 to 4294967295, not '" + option.value + "'.";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    if (!args.empty() && args.front() == "experiment")
        return runExperimentCommand({args.begin() + 1, args.end()}, out, err, errIsTerminal);

    std::string error;
    const std::optional<Options> options = parseOptions(args, error);
    if (!options) {
        err << error << " See stablematch-cli --help.\n";
        return 2;
    }
    if (options->help) {
        out << Usage;
        return 0;
    }
    if (options->version) {
        out << "stablematch-cli " << Version << '\n';
        return 0;
    }

    ConsoleHost host(options->matrixSize, options->maxSwaps, options->fileName, err);
    if (options->sample)
        return writeSampleFile(host) ? 0 : 1;

    RandomGenerator generator = options->seed ? RandomGenerator::reproducible(*options->seed) : RandomGenerator();
    const auto tables = std::make_unique<PreferenceTables>();
    if (runOnce(*tables, generator, host) != RunOutcome::Completed)
        return 1;

    host.transcript().writeTo(out);
    out << "Number of swaps for our  algorithm: " << host.labelText(CountLabel::OurAlgorithm) << '\n'
        << "Number of swaps for GS algorithm: " << host.labelText(CountLabel::GaleShapley) << '\n';
    out.flush();
    if (!out) {
        err << "Cannot write the results to standard output.\n";
        return 1;
    }
    return 0;
}

} // namespace stablematch
