#include "cli/experiment_options.h"

#include "cli/command_line.h"
#include "engine/preference_tables.h"
#include "text/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace stablematch {

namespace {

constexpr const char* Usage = R"(Usage: stablematch-cli experiment [options]

Runs random instances of each size through the program's swap method and Gale-Shapley, as a
RUN does but without the transcript, and prints a summary per size.

  --sizes LIST      distinct sizes n to try, separated by commas, each from 1 to 119
                    (default 5,10,20,40,80,119)
  --trials N        instances per size, 1 to 2147483647 (default 100)
  --max-swaps N     the swap limit, 1 to 2147483647 (default 100); a decimal number is
                    rounded to the nearest whole number, halves to even, like the window's box
  --seed N          the experiment's seed, 0 to 18446744073709551615 (default 1). Every
                    instance draws from a seed of its own (the CSV's seed column; give it to
                    `stablematch-cli --n N --seed SEED` to run that instance again), so
                    results do not depend on --jobs
  --jobs N          threads, 1 to 256 (default: the machine's cores)
  --csv FILE        also write one row per instance, with a header. Rows are written as
                    instances finish, into a temporary file beside FILE that takes its name
                    at the end, so an earlier FILE is replaced only by a complete one
  --plot FILE       also draw the mean counts and the share of unstable endings against n,
                    as .png or .svg
  --help            show this text

FILE must be a regular file or not exist yet: the program never writes through a symbolic
link, nor to a folder, device, pipe or socket. Memory does not grow with --trials: rows go
to the CSV as they are made and the summary keeps running figures only.

Ctrl+C, SIGTERM or SIGHUP stop the experiment after the instances in progress; the summary,
the CSV and the plot then cover the instances finished, and the exit status is 128 plus the
signal's number (130 for Ctrl+C). Problems with the files give status 1, a bad command line 2.
)";

Expected<std::vector<int>> readSizes(const std::string& text)
{
    std::vector<int> sizes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item(trimmed(std::string_view(text).substr(start, comma - start)));
        const std::optional<int> n = wholeNumber<int>(item);
        if (!n || *n < 1 || *n > MaxPeople)
            return fail("--sizes: each size must be a whole number from 1 to " + std::to_string(MaxPeople) + ", not '"
                        + item + "'.");
        if (std::find(sizes.begin(), sizes.end(), *n) != sizes.end())
            return fail("--sizes lists " + item + " twice: give each size once, and --trials for more instances of it.");
        sizes.push_back(*n);
        if (comma == std::string::npos)
            return sizes;
        start = comma + 1;
    }
}

Expected<int> readLimit(const std::string& text)
{
    constexpr int highest = std::numeric_limits<int>::max();
    const std::optional<double> value = parseDecimal(trimmed(text));
    if (!value)
        return fail("--max-swaps must be a whole number from 1 to " + std::to_string(highest) + ", not '" + text + "'.");
    const double limit = std::nearbyint(*value);
    if (limit < 1)
        return fail("--max-swaps must be 1 or more, not '" + text
                    + "': a limit of 0 or below never stops an instance whose swaps cycle.");
    if (limit > highest)
        return fail("--max-swaps must be at most " + std::to_string(highest) + ", not '" + text + "'.");
    return static_cast<int>(limit);
}

template <class Number>
Expected<Number> readWhole(const std::string& name, const std::string& text, Number lowest, Number highest)
{
    const std::optional<Number> value = wholeNumber<Number>(text);
    if (!value || *value < lowest || *value > highest)
        return fail(name + " must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest)
                    + ", not '" + text + "'.");
    return *value;
}

} // namespace

const char* experimentUsage() { return Usage; }

Expected<ExperimentOptions> readExperimentOptions(const std::vector<std::string>& args)
{
    ExperimentOptions options;
    options.plan.sizes = {5, 10, 20, 40, 80, 119};
    options.plan.trials = 100;
    options.plan.maxSwaps = 100;
    options.plan.seed = 1;
    options.plan.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 256u));
    const auto given = readCommandLine(args, {"--help", "-h"},
                                       {"--sizes", "--trials", "--max-swaps", "--seed", "--jobs", "--csv", "--plot"});
    if (!given)
        return std::unexpected(given.error());
    for (const auto& [name, text] : *given) {
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        Expected<void> read;
        const auto take = [&read](auto value, auto& into) {
            if (value)
                into = *value;
            else
                read = std::unexpected(value.error());
        };
        if (name == "--sizes")
            take(readSizes(text), options.plan.sizes);
        else if (name == "--trials")
            take(readWhole<int>(name, text, 1, std::numeric_limits<int>::max()), options.plan.trials);
        else if (name == "--max-swaps")
            take(readLimit(text), options.plan.maxSwaps);
        else if (name == "--seed")
            take(readWhole<std::uint64_t>(name, text, 0, std::numeric_limits<std::uint64_t>::max()), options.plan.seed);
        else if (name == "--jobs")
            take(readWhole<int>(name, text, 1, 256), options.plan.jobs);
        else if (name == "--csv")
            options.csv = text;
        else
            options.plot = text;
        if (!read)
            return std::unexpected(read.error());
    }
    return options;
}

} // namespace stablematch
