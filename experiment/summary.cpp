/*
 * Gathers trial results per pair of model and n into running sums, sums of squares and value
 * histograms, then turns them into per-size summaries with means, medians, 95th percentiles,
 * shares and 95% intervals, and prints these as aligned text tables. ExperimentStatistics::add
 * must have seen every trial before summaries() is called, since summaries() divides the sums by
 * the trial counts kept in each SizeFigures. printSummary prints two tables and a legend, then
 * passes one line per dynamics to printDynamicsSummary. printIntervals prints a third table from
 * SizeSummary::intervals. A model column appears only when the rows do not all share one model.
 */
#include "experiment/summary.h"

#include "experiment/expected_stable_matchings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace stablematch {

namespace {

// The value at a 1-based rank among the counts in increasing order.
double atRank(const std::map<int, std::size_t>& counts, std::size_t rank)
{
    // Walks the values in increasing order, adding up their counts until the running total reaches
    // rank. For example, with counts {2:3, 5:1}, rank 3 stops at 2 (seen 3) and rank 4 stops at 5
    // (seen 4).
    std::size_t seen = 0;
    for (const auto& [value, count] : counts) {
        seen += count;
        if (seen >= rank)
            return value;
    }
    // Reached only when rank exceeds the total of the counts: the largest value is returned, or 0
    // for an empty map.
    return counts.empty() ? 0 : counts.rbegin()->first;
}

double median(const std::map<int, std::size_t>& counts, std::size_t total)
{
    // An odd total takes the middle rank, total/2+1. An even total averages ranks total/2 and
    // total/2+1. For example, {2:3, 5:1} with total 4 averages ranks 2 and 3, giving (2+2)/2 =
    // 2.0.
    return total % 2 == 1 ? atRank(counts, total / 2 + 1) : (atRank(counts, total / 2) + atRank(counts, total / 2 + 1)) / 2.0;
}

std::string optionalFigure(const std::optional<double>& value, const char* format)
{
    // An absent value prints as "-", so every table cell still has text.
    if (!value)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// Characters, not bytes: "≥" takes three bytes and one place.
std::size_t displayWidth(const std::string& text)
{
    // Counts each byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx), which is one
    // per character. "≥ 3" is five bytes but three characters.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string rightAligned(const std::string& text, std::size_t width)
{
    const std::size_t shown = displayWidth(text);
    // Pads on the left only. Text already as wide as width, or wider, comes back unchanged.
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

} // namespace

// Returns n times the harmonic number H(n); for example, n = 3 gives 3·(1 + 1/2 + 1/3) = 5.5. For
// n ≤ 0 the loop does not run and the result is 0.
double proposalsBound(int n)
{
    double harmonic = 0;
    for (int k = 1; k <= n; ++k)
        harmonic += 1.0 / k;
    return n * harmonic;
}

// The n ln n / e growth form, printed under "~n ln n/e"; n = 1 gives 0.
double stableMatchingsGrowth(int n) { return n * std::log(static_cast<double>(n)) / std::numbers::e; }

bool hasUniformTheory(const SizeSummary& summary) { return summary.model.kind == ModelKind::Uniform; }

std::string stableMatchingsText(const SizeSummary& summary)
{
    std::string mean = optionalFigure(summary.meanStableMatchings, "%.1f");
    // When there are no lattice trials, or none was capped, the plain mean is enough. Otherwise
    // the text warns that capped counts make the mean a lower bound: a mean of 12.3 with 2 of 50
    // capped gives "≥ 12.3, 2 of 50 capped".
    if (!summary.meanStableMatchings || summary.cappedStableMatchings == 0)
        return mean;
    return "\u2265 " + mean + ", " + std::to_string(summary.cappedStableMatchings) + " of "
           + std::to_string(summary.latticeTrials) + " capped";
}

std::string intervalText(const Estimate& estimate, double scale, const char* format)
{
    char low[32];
    char high[32];
    // Both bounds are scaled before formatting: a share interval [0.012, 0.034] with scale 100 and
    // "%.1f" becomes "[1.2, 3.4]".
    std::snprintf(low, sizeof low, format, scale * estimate.low);
    std::snprintf(high, sizeof high, format, scale * estimate.high);
    return "[" + std::string(low) + ", " + high + "]";
}

void ExperimentStatistics::add(const TrialResult& result)
{
    // Linear search for the entry with this n and model. The first result for a pair creates its
    // entry, so m_sizes, and every table row, follows the order in which pairs first arrive.
    auto figures = std::find_if(m_sizes.begin(), m_sizes.end(),
                                [&](const SizeFigures& f) { return f.n == result.n && f.model == result.model; });
    if (figures == m_sizes.end()) {
        m_sizes.push_back({});
        // The iterator is set again to the new last element after push_back.
        figures = m_sizes.end() - 1;
        figures->model = result.model;
        figures->n = result.n;
    }
    ++figures->trials;
    figures->swaps += result.swapCount;
    figures->limitReached += result.limitReached ? 1 : 0;
    // Only cycling trials add to the start and period histograms, so the medians of those two
    // figures cover cycling trials only.
    if (result.cycle) {
        figures->cycles += 1;
        ++figures->cycleStarts[result.cycle->start];
        ++figures->cyclePeriods[result.cycle->period];
    }
    // unstable counts trials that ended with any blocking pair, while blockingPairs sums the pairs
    // themselves.
    figures->unstable += result.blockingPairs > 0 ? 1 : 0;
    figures->blockingPairs += result.blockingPairs;
    figures->sameAsGaleShapley += result.sameAsGaleShapley ? 1 : 0;
    figures->galeShapley += result.galeShapleyCount;
    figures->proposals += result.galeShapleyProposals;
    figures->swapEgalitarian += result.swapCosts.egalitarian;
    figures->galeShapleyEgalitarian += result.galeShapleyCosts.egalitarian;
    if (result.lattice) {
        ++figures->latticeTrials;
        // An incomplete lattice counts as capped, yet its partial count is still added. This is
        // why the mean then reads as a lower bound.
        figures->cappedStableMatchings += result.lattice->complete ? 0u : 1u;
        figures->stableMatchings += static_cast<double>(result.lattice->stableMatchings);
        figures->optimumEgalitarian += result.lattice->optimumEgalitarian;
    }
    figures->seconds += result.seconds;
    ++figures->swapCounts[result.swapCount];
    // Sums of squares are kept beside the sums so that summaries() can form normal-approximation
    // intervals without storing each trial's value.
    const auto square = [](double value) { return value * value; };
    figures->swapsSquared += square(result.swapCount);
    figures->blockingPairsSquared += square(result.blockingPairs);
    figures->galeShapleySquared += square(result.galeShapleyCount);
    figures->proposalsSquared += square(result.galeShapleyProposals);
    figures->swapEgalitarianSquared += square(result.swapCosts.egalitarian);
    figures->galeShapleyEgalitarianSquared += square(result.galeShapleyCosts.egalitarian);
    // Each dynamics kind has its own DynamicsFigures in this size, created the first time the kind
    // appears and kept in first-seen order.
    for (const TrialDynamics& run : result.dynamics) {
        auto dynamics = std::find_if(figures->dynamics.begin(), figures->dynamics.end(),
                                     [&](const DynamicsFigures& d) { return d.kind() == run.kind; });
        if (dynamics == figures->dynamics.end())
            dynamics = figures->dynamics.insert(figures->dynamics.end(), DynamicsFigures(run.kind));
        dynamics->add(run);
    }
    if (result.lattice) {
        figures->stableMatchingsSquared += square(static_cast<double>(result.lattice->stableMatchings));
        figures->optimumEgalitarianSquared += square(result.lattice->optimumEgalitarian);
    }
}

std::vector<SizeSummary> ExperimentStatistics::summaries() const
{
    std::vector<SizeSummary> summaries;
    for (const SizeFigures& f : m_sizes) {
        // trials is at least 1 for every entry, because add increments it right after creating the
        // entry, so these divisions never divide by zero.
        const auto count = static_cast<double>(f.trials);
        SizeSummary summary;
        summary.model = f.model;
        summary.n = f.n;
        summary.trials = f.trials;
        summary.meanSwaps = f.swaps / count;
        summary.medianSwaps = median(f.swapCounts, f.trials);
        // The 95th percentile is the value at rank ceil(0.95·trials), with rank at least 1. With
        // 10 trials, ceil(9.5) = 10, which selects the largest count.
        const auto p95Rank = static_cast<std::size_t>(std::ceil(0.95 * count));
        summary.p95Swaps = atRank(f.swapCounts, std::max<std::size_t>(p95Rank, 1));
        summary.shareLimit = f.limitReached / count;
        summary.shareCycles = f.cycles / count;
        // The cycle medians are set only when some trial cycled. Otherwise they stay empty and
        // print as "-".
        if (f.cycles > 0) {
            const auto cycling = static_cast<std::size_t>(f.cycles);
            summary.medianCycleStart = median(f.cycleStarts, cycling);
            summary.medianCyclePeriod = median(f.cyclePeriods, cycling);
        }
        summary.shareUnstable = f.unstable / count;
        summary.meanBlockingPairs = f.blockingPairs / count;
        summary.shareSameAsGaleShapley = f.sameAsGaleShapley / count;
        summary.meanGaleShapley = f.galeShapley / count;
        summary.meanGaleShapleyProposals = f.proposals / count;
        summary.meanSwapEgalitarian = f.swapEgalitarian / count;
        summary.meanGaleShapleyEgalitarian = f.galeShapleyEgalitarian / count;
        // Lattice means divide by the trials that ran the lattice, not by all trials.
        if (f.latticeTrials > 0) {
            const auto withLattice = static_cast<double>(f.latticeTrials);
            summary.meanStableMatchings = f.stableMatchings / withLattice;
            summary.meanOptimumEgalitarian = f.optimumEgalitarian / withLattice;
            summary.latticeTrials = f.latticeTrials;
            summary.cappedStableMatchings = f.cappedStableMatchings;
        }
        // Total processor seconds become the mean milliseconds per trial.
        summary.meanMilliseconds = f.seconds * 1000.0 / count;
        SizeSummary::Intervals& i = summary.intervals;
        const auto trials = static_cast<std::int64_t>(f.trials);
        // The domains of the means: swaps are within the limit, an instance has at least n
        // accepted proposals and one stable matching, a rank sum of one side lies in n..n².
        const double n = f.n;
        // Swap counts can never exceed the swap limit m_maxSwaps, which gives their upper bound.
        const Domain counts{0, static_cast<double>(m_maxSwaps)};
        const Domain proposals{n, n * n};
        // The egalitarian cost adds both sides' rank sums, each within n..n², which gives 2n..2n².
        const Domain egalitarian{2 * n, 2 * n * n};
        i.meanSwaps = meanEstimateOfSums(count, f.swaps, f.swapsSquared, counts);
        // The median's interval is computed from the swap-count histogram itself rather than from
        // sums.
        i.medianSwaps = medianEstimateOfCounts(f.swapCounts);
        i.shareLimit = wilsonEstimate(static_cast<std::int64_t>(f.limitReached), trials);
        i.shareCycles = wilsonEstimate(static_cast<std::int64_t>(f.cycles), trials);
        i.shareUnstable = wilsonEstimate(static_cast<std::int64_t>(f.unstable), trials);
        // Blocking pairs are bounded by the n² possible man–woman pairs.
        i.meanBlockingPairs = meanEstimateOfSums(count, f.blockingPairs, f.blockingPairsSquared, {0, n * n});
        i.shareSameAsGaleShapley = wilsonEstimate(static_cast<std::int64_t>(f.sameAsGaleShapley), trials);
        i.meanGaleShapley = meanEstimateOfSums(count, f.galeShapley, f.galeShapleySquared, proposals);
        i.meanGaleShapleyProposals = meanEstimateOfSums(count, f.proposals, f.proposalsSquared, proposals);
        i.meanSwapEgalitarian = meanEstimateOfSums(count, f.swapEgalitarian, f.swapEgalitarianSquared, egalitarian);
        i.meanGaleShapleyEgalitarian = meanEstimateOfSums(count, f.galeShapleyEgalitarian, f.galeShapleyEgalitarianSquared,
                                                          egalitarian);
        if (f.latticeTrials > 0) {
            const auto withLattice = static_cast<double>(f.latticeTrials);
            // There is at least one stable matching, and no finite upper bound is given.
            i.meanStableMatchings = meanEstimateOfSums(withLattice, f.stableMatchings, f.stableMatchingsSquared,
                                                       {1, std::numeric_limits<double>::infinity()});
            i.meanOptimumEgalitarian = meanEstimateOfSums(withLattice, f.optimumEgalitarian, f.optimumEgalitarianSquared,
                                                          egalitarian);
        }
        for (const DynamicsFigures& dynamics : f.dynamics)
            summary.dynamics.push_back(dynamics.summary());
        summaries.push_back(summary);
    }
    return summaries;
}

void printSummary(std::ostream& out, const std::vector<SizeSummary>& summaries)
{
    // models is true when any row's model differs from the first row's. In that case every table
    // line, header included, starts with a 16-wide model cell.
    const bool models = std::any_of(summaries.begin(), summaries.end(),
                                    [&](const SizeSummary& s) { return !(s.model == summaries.front().model); });
    const auto modelColumn = [&](const std::string& text) {
        if (models) {
            char cell[32];
            std::snprintf(cell, sizeof cell, "%-16s ", text.c_str());
            out << cell;
        }
    };
    char line[320];
    modelColumn("model");
    std::snprintf(line, sizeof line, "%5s %7s %10s %8s %8s %8s %9s %9s %9s %9s %9s\n", "n", "trials", "mean swaps", "median",
                  "p95", "limit", "unstable", "blocking", "same GS", "mean GS", "ms each");
    out << line;
    for (const SizeSummary& s : summaries) {
        modelColumn(modelLabel(s.model));
        std::snprintf(line, sizeof line, "%5d %7zu %10.1f %8.1f %8.0f %7.1f%% %8.1f%% %9.2f %8.1f%% %9.1f %9.3f\n", s.n, s.trials,
                      s.meanSwaps, s.medianSwaps, s.p95Swaps, 100 * s.shareLimit, 100 * s.shareUnstable, s.meanBlockingPairs,
                      100 * s.shareSameAsGaleShapley, s.meanGaleShapley, s.meanMilliseconds);
        out << line;
    }
    const bool lattice = std::any_of(summaries.begin(), summaries.end(),
                                     [](const SizeSummary& s) { return s.meanStableMatchings.has_value(); });
    // The theory holds for uniform lists only: its columns are shown when a uniform row is.
    const bool theory = std::any_of(summaries.begin(), summaries.end(), hasUniformTheory);
    // The exact column needs lattice counts and at least one uniform row whose n has a tabulated
    // exact expectation.
    const bool exact = lattice && std::any_of(summaries.begin(), summaries.end(), [](const SizeSummary& s) {
                           return hasUniformTheory(s) && exactExpectedStableMatchings(s.n).has_value();
                       });
    // The stable column is at least 10 characters wide and grows to the widest text, measured in
    // characters so that "≥" counts as one.
    std::size_t stableWidth = 10;
    for (const SizeSummary& s : summaries)
        stableWidth = std::max(stableWidth, displayWidth(stableMatchingsText(s)));
    // Theory figures are printed only for uniform rows. Other rows get "-" in those columns,
    // keeping the columns aligned.
    const auto theoryFigure = [](const SizeSummary& s, std::optional<double> value, const char* format) {
        return optionalFigure(hasUniformTheory(s) ? value : std::nullopt, format);
    };
    out << '\n';
    modelColumn("model");
    std::snprintf(line, sizeof line, "%5s %8s %9s %9s %10s", "n", "cycles", "c. start", "period", "proposals");
    // The theory header is added only when some row is uniform. Each row then adds a matching cell
    // of width 9 after a space.
    out << line << (theory ? "   ~n H(n)" : "");
    std::snprintf(line, sizeof line, " %11s %11s", "egal. swap", "egal. GS");
    out << line;
    if (lattice) {
        out << ' ' << rightAligned("stable", stableWidth) << (exact ? "    exact E" : "") << (theory ? " ~n ln n/e" : "");
        std::snprintf(line, sizeof line, " %11s", "egal. best");
        out << line;
    }
    out << '\n';
    for (const SizeSummary& s : summaries) {
        modelColumn(modelLabel(s.model));
        // Cycle medians may be empty, so they are formatted as strings first; an empty one shows
        // "-".
        std::snprintf(line, sizeof line, "%5d %7.1f%% %9s %9s %10.1f", s.n, 100 * s.shareCycles,
                      optionalFigure(s.medianCycleStart, "%.1f").c_str(), optionalFigure(s.medianCyclePeriod, "%.1f").c_str(),
                      s.meanGaleShapleyProposals);
        out << line;
        if (theory)
            out << ' ' << rightAligned(theoryFigure(s, proposalsBound(s.n), "%.1f"), 9);
        std::snprintf(line, sizeof line, " %11.1f %11.1f", s.meanSwapEgalitarian, s.meanGaleShapleyEgalitarian);
        out << line;
        if (lattice) {
            out << ' ' << rightAligned(stableMatchingsText(s), stableWidth);
            if (exact)
                out << ' ' << rightAligned(theoryFigure(s, exactExpectedStableMatchings(s.n), "%.4f"), 10);
            if (theory)
                out << ' ' << rightAligned(theoryFigure(s, stableMatchingsGrowth(s.n), "%.1f"), 9);
            out << ' ' << rightAligned(optionalFigure(s.meanOptimumEgalitarian, "%.1f"), 11);
        }
        out << '\n';
    }
    out << "limit: share stopped by the swap limit; unstable: share ending with a blocking pair;\n"
           "blocking: mean blocking pairs; same GS: share ending on Gale-Shapley's matching;\n"
           "mean GS: mean accepted proposals of Gale-Shapley; ms each: processor time per instance on its\n"
           "thread, whatever the number of jobs.\n"
           "cycles: share whose swaps were seen to repeat before the limit; c. start, period: their\n"
           "medians, in swaps; proposals: Gale-Shapley's mean proposals in all;\n"
           "egal.: mean egalitarian cost (both sides' rank sums) of each method's final matching";
    // The legend's lattice part is added only when the stable columns were printed.
    if (lattice)
        out << ";\nstable: mean count of stable matchings; egal. best: the egalitarian optimum's";
    out << ".\n";
    // The capped note appears only when some row's count was cut off by --cap.
    const bool capped = std::any_of(summaries.begin(), summaries.end(),
                                    [](const SizeSummary& s) { return s.cappedStableMatchings > 0; });
    if (capped)
        out << "\u2265 M, K of N capped: the count of K of the N instances stopped at --cap, so M is only a\n"
               "lower bound of the mean.\n";
    if (theory)
        out << "~n H(n)" << (lattice ? ", ~n ln n/e" : "")
            << ": the asymptotic forms, for uniform lists only, of the expected proposals\n"
               "(at most n H(n) at every n)"
            << (lattice ? " and stable matchings (the mean is well below it at small n)" : "") << ".\n";
    if (exact) {
        out << "exact E: the exact expected count of stable matchings of uniform instances of that n\n"
               "(Knuth's integral), where it is tabulated; as fractions:";
        // Collects each uniform n that has a tabulated value, once each, in first-seen order, to
        // print its exact expectation as a fraction.
        std::vector<int> shown;
        for (const SizeSummary& s : summaries) {
            if (hasUniformTheory(s) && exactExpectedStableMatchings(s.n)
                && std::find(shown.begin(), shown.end(), s.n) == shown.end())
                shown.push_back(s.n);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            out << (i == 0 ? " " : ", ") << "n = " << shown[i] << ": " << exactExpectedStableMatchingsFraction(shown[i])->text();
        out << ".\n";
    }
    // Dynamics lines carry the model label only when models differ, and an empty label otherwise.
    std::vector<DynamicsLine> dynamics;
    for (const SizeSummary& s : summaries) {
        for (const DynamicsSummary& d : s.dynamics)
            dynamics.push_back({models ? modelLabel(s.model) : std::string(), s.n, d});
    }
    printDynamicsSummary(out, dynamics);
}

void printIntervals(std::ostream& out, const std::vector<SizeSummary>& summaries)
{
    const bool models = std::any_of(summaries.begin(), summaries.end(),
                                    [&](const SizeSummary& s) { return !(s.model == summaries.front().model); });
    // A thin wrapper over intervalText, used for every cell of the interval table.
    const auto range = [](const Estimate& e, double scale, const char* format) { return intervalText(e, scale, format); };
    char line[400];
    out << "\n95% intervals (means: normal approximation; median: bootstrap; shares: Wilson):\n";
    // Seventeen characters, the same width as the "%-16s " model cells printed in each row below.
    if (models)
        out << "model            ";
    std::snprintf(line, sizeof line, "%5s %19s %17s %15s %15s %15s %19s\n", "n", "mean swaps", "median swaps", "limit %",
                  "unstable %", "same GS %", "mean GS");
    out << line;
    for (const SizeSummary& s : summaries) {
        if (models) {
            std::snprintf(line, sizeof line, "%-16s ", modelLabel(s.model).c_str());
            out << line;
        }
        const SizeSummary::Intervals& i = s.intervals;
        // Shares are scaled by 100 so they read as percents, while means and the median stay
        // unscaled.
        std::snprintf(line, sizeof line, "%5d %19s %17s %15s %15s %15s %19s\n", s.n, range(i.meanSwaps, 1, "%.1f").c_str(),
                      range(i.medianSwaps, 1, "%.1f").c_str(), range(i.shareLimit, 100, "%.1f").c_str(),
                      range(i.shareUnstable, 100, "%.1f").c_str(), range(i.shareSameAsGaleShapley, 100, "%.1f").c_str(),
                      range(i.meanGaleShapley, 1, "%.1f").c_str());
        out << line;
    }
}

} // namespace stablematch
