#include "cli/experiment_command.h"

#include "cli/command_line.h"
#include "experiment/experiment.h"
#include "experiment/summary.h"
#include "plot/experiment_plot.h"
#include "run/box_reading.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <thread>

namespace stablematch {

namespace {

constexpr const char* Usage = R"(Usage: stablematch-cli experiment [options]

Runs random instances of each size through the program's swap method and Gale-Shapley, as a
RUN does but without the transcript, and prints a summary per size.

  --sizes LIST      sizes n to try, separated by commas (default 5,10,20,40,80,119)
  --trials N        instances per size (default 100)
  --max-swaps N     the swap limit, 1 to 32767 (default 100); read like the window's box
  --seed N          the experiment's seed, 0 to 4294967295 (default 1); every instance
                    draws from a seed of its own, so results do not depend on --jobs
  --jobs N          threads (default: the machine's cores)
  --csv FILE        also write one row per instance, with a header
  --plot FILE       also draw the mean counts and the share of unstable endings against n,
                    as .png or .svg
  --help            show this text

Ctrl+C stops after the instances in progress and still writes what was done.
)";

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int /*signal*/)
{
    interrupted.store(true);
}

// Restores the previous Ctrl+C handling when the experiment ends, so a second Ctrl+C after
// that ends the program as usual.
class InterruptGuard {
public:
    InterruptGuard()
    {
        interrupted.store(false);
        m_previous = std::signal(SIGINT, onInterrupt);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
    ~InterruptGuard() { std::signal(SIGINT, m_previous); }

private:
    void (*m_previous)(int) = SIG_DFL;
};

struct Options {
    ExperimentPlan plan;
    std::string csv;
    std::string plot;
    bool help = false;
};

bool parseSizes(const std::string& text, std::vector<int>& sizes, std::string& error)
{
    sizes.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item(trimmed(std::string_view(text).substr(start, comma - start)));
        const std::optional<int> n = wholeNumber<int>(item);
        if (!n || *n < 1 || *n > MaxPeople) {
            error = "--sizes: each size must be a whole number from 1 to " + std::to_string(MaxPeople) + ", not '"
                    + item + "'.";
            return false;
        }
        sizes.push_back(*n);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    options.plan.sizes = {5, 10, 20, 40, 80, 119};
    options.plan.trials = 100;
    options.plan.maxSwaps = 100;
    options.plan.seed = 1;
    options.plan.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto given = readCommandLine(args, {"--help", "-h"},
                                       {"--sizes", "--trials", "--max-swaps", "--seed", "--jobs", "--csv", "--plot"}, error);
    if (!given)
        return std::nullopt;
    for (const auto& [name, text] : *given) {
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--sizes") {
            if (!parseSizes(text, options.plan.sizes, error))
                return std::nullopt;
        } else if (name == "--trials") {
            const auto trials = wholeNumber<int>(text);
            if (!trials || *trials < 1 || *trials > 10'000'000) {
                error = "--trials must be a whole number from 1 to 10000000, not '" + text + "'.";
                return std::nullopt;
            }
            options.plan.trials = *trials;
        } else if (name == "--max-swaps") {
            const BoxReading limit = readMaxSwaps(text);
            if (!limit.ok() || limit.value < 1) {
                error = "--max-swaps must be from 1 to 32767 here: a limit of 0 or below never stops an "
                        "instance whose swaps cycle. Found '" + text + "'.";
                return std::nullopt;
            }
            options.plan.maxSwaps = static_cast<std::int16_t>(limit.value);
        } else if (name == "--seed") {
            const auto seed = wholeNumber<std::uint32_t>(text);
            if (!seed) {
                error = "--seed must be a whole number from 0 to 4294967295, not '" + text + "'.";
                return std::nullopt;
            }
            options.plan.seed = *seed;
        } else if (name == "--jobs") {
            const auto jobs = wholeNumber<int>(text);
            if (!jobs || *jobs < 1 || *jobs > 256) {
                error = "--jobs must be a whole number from 1 to 256, not '" + text + "'.";
                return std::nullopt;
            }
            options.plan.jobs = *jobs;
        } else if (name == "--csv") {
            options.csv = text;
        } else {
            options.plot = text;
        }
    }
    return options;
}

std::string clockText(double seconds)
{
    const auto whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// Shows how far the experiment has come: redrawn in place on a terminal, otherwise a line
// every few seconds.
class ProgressReport {
public:
    ProgressReport(std::ostream& err, bool terminal, std::size_t total)
        : m_err(err), m_terminal(terminal), m_total(total), m_start(Clock::now()), m_lastShown(m_start)
    {
    }

    void update(std::size_t done)
    {
        const auto now = Clock::now();
        const auto interval = m_terminal ? std::chrono::milliseconds(100) : std::chrono::milliseconds(5000);
        if (now - m_lastShown < interval)
            return;
        m_lastShown = now;
        show(done, now);
    }

    void finish(std::size_t done)
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
        if (m_terminal)
            show(done, Clock::now());
        m_err << (m_terminal ? "\n" : "") << done << " of " << m_total << " instances in " << clockText(seconds)
              << " (" << static_cast<long>(static_cast<double>(done) / std::max(seconds, 1e-9)) << " a second)\n";
    }

private:
    using Clock = std::chrono::steady_clock;

    void show(std::size_t done, Clock::time_point now)
    {
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        const double rate = static_cast<double>(done) / std::max(seconds, 1e-9);
        const double left = rate > 0 ? static_cast<double>(m_total - done) / rate : 0;
        if (m_terminal) {
            constexpr std::size_t width = 30;
            const std::size_t filled = m_total == 0 ? width : done * width / m_total;
            m_err << "\r[" << std::string(filled, '#') << std::string(width - filled, '.') << "] " << done << '/'
                  << m_total << "  " << static_cast<long>(rate) << "/s  " << clockText(left) << " left\033[K"
                  << std::flush;
        } else {
            m_err << done << " of " << m_total << " instances, " << static_cast<long>(rate) << " a second, about "
                  << clockText(left) << " left\n"
                  << std::flush;
        }
    }

    std::ostream& m_err;
    bool m_terminal;
    std::size_t m_total;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
};

} // namespace

int runExperimentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         bool errIsTerminal)
{
    std::string error;
    const std::optional<Options> options = parseOptions(args, error);
    if (!options) {
        err << error << " See stablematch-cli experiment --help.\n";
        return 2;
    }
    if (options->help) {
        out << Usage;
        return 0;
    }
    if (!options->plot.empty()) {
        if (std::string problem = checkPlotPath(options->plot); !problem.empty()) {
            err << problem << '\n';
            return 2;
        }
    }
    // Open the CSV file now: a name that cannot be written should not cost a whole run.
    std::ofstream csv;
    if (!options->csv.empty()) {
        csv.open(options->csv, std::ios::binary | std::ios::trunc);
        if (!csv) {
            err << "Cannot write the CSV file '" << options->csv << "'.\n";
            return 1;
        }
    }

    const std::size_t total = options->plan.sizes.size() * static_cast<std::size_t>(options->plan.trials);
    ProgressReport progress(err, errIsTerminal, total);
    std::vector<TrialResult> results;
    bool stopped = false;
    {
        const InterruptGuard guard;
        results = runExperiment(options->plan, interrupted, [&](std::size_t done) { progress.update(done); });
        stopped = interrupted.load();
    }
    progress.finish(results.size());
    if (stopped)
        err << "Stopped by Ctrl+C: the figures below cover the " << results.size() << " instances finished.\n";

    const std::vector<SizeSummary> summaries = summarize(results);
    printSummary(out, summaries);
    out.flush();

    int status = stopped ? 130 : 0;
    if (csv.is_open()) {
        writeCsv(csv, results);
        csv.close();
        if (!csv) {
            err << "Cannot write the CSV file '" << options->csv << "' to its end.\n";
            status = 1;
        }
    }
    if (!options->plot.empty() && !summaries.empty()) {
        if (const std::string problem = writeExperimentPlot(summaries, options->plot); !problem.empty()) {
            err << problem << '\n';
            status = 1;
        }
    }
    return status;
}

} // namespace stablematch
