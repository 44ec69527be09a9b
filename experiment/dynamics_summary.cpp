/*
 * Tallies the runs of one dynamics and turns them into shares and a mean. printDynamicsSummary
 * then prints these as a fixed-width table. add is called once per run, and summary gives Wilson
 * intervals for the share of stable runs and for each place, with a normal-approximation interval
 * for the mean steps of the stable runs.
 */
#include "experiment/dynamics_summary.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace stablematch {

namespace {

std::size_t placeIndex(StablePlace place)
{
    // The position of a place in SummaryPlaces, which is also its slot in the place counts.
    return static_cast<std::size_t>(std::find(SummaryPlaces.begin(), SummaryPlaces.end(), place) - SummaryPlaces.begin());
}

std::string range(const Estimate& estimate, double scale)
{
    char text[48];
    // A scale of 100 shows shares as percentages: a low of 0.25 and a high of 0.4 give
    // "25.0-40.0".
    std::snprintf(text, sizeof text, "%.1f-%.1f", scale * estimate.low, scale * estimate.high);
    return text;
}

} // namespace

void DynamicsFigures::add(const TrialDynamics& run)
{
    ++m_runs;
    ++m_places[placeIndex(run.place)];
    // The figures count as deterministic once any run was.
    m_deterministic = m_deterministic || run.deterministic;
    m_cycled += run.cycle ? 1u : 0u;
    // Steps are summed only for stable runs, so runs cut by the limit or cycling do not enter the
    // mean.
    if (!run.stable)
        return;
    ++m_stable;
    const auto steps = static_cast<double>(run.steps);
    m_steps += steps;
    // The sum and the sum of squares are enough for the mean and its interval without keeping each
    // run.
    m_stepsSquared += steps * steps;
}

DynamicsSummary DynamicsFigures::summary() const
{
    DynamicsSummary summary;
    summary.kind = m_kind;
    summary.runs = m_runs;
    summary.stableRuns = m_stable;
    summary.deterministic = m_deterministic;
    summary.cycledRuns = m_cycled;
    const auto runs = static_cast<std::int64_t>(m_runs);
    summary.shareStable = wilsonEstimate(static_cast<std::int64_t>(m_stable), runs);
    // With no stable run the mean stays empty, and the table prints "-" for it.
    if (m_stable > 0)
        summary.meanSteps = meanEstimateOfSums(static_cast<double>(m_stable), m_steps, m_stepsSquared);
    for (std::size_t i = 0; i < SummaryPlaces.size(); ++i)
        summary.places[i] = wilsonEstimate(static_cast<std::int64_t>(m_places[i]), runs);
    return summary;
}

void printDynamicsSummary(std::ostream& out, const std::vector<DynamicsLine>& lines)
{
    if (lines.empty())
        return;
    // The model column appears only when some line names a model, and the cycled-runs column only
    // when some line is deterministic.
    const bool models = std::any_of(lines.begin(), lines.end(), [](const DynamicsLine& l) { return !l.model.empty(); });
    const bool cycles = std::any_of(lines.begin(), lines.end(), [](const DynamicsLine& l) { return l.summary.deterministic; });
    char line[400];
    out << "\nDynamics (95% intervals: Wilson for shares, normal approximation "
           "for the mean):\n";
    if (models)
        out << "model            ";
    std::snprintf(line, sizeof line, "%-16s %5s %8s %13s %13s %19s %19s %7s %8s %9s %7s %7s", "dynamics", "n", "stable",
                  "interval %", "stable runs", "mean steps (stable)", "interval", "only", "men-opt", "women-opt", "other",
                  "none");
    out << line << (cycles ? "   cycled runs\n" : "\n");
    for (const DynamicsLine& l : lines) {
        if (models) {
            std::snprintf(line, sizeof line, "%-16s ", l.model.c_str());
            out << line;
        }
        const DynamicsSummary& s = l.summary;
        char steps[32] = "-";
        if (s.meanSteps)
            std::snprintf(steps, sizeof steps, "%.1f", s.meanSteps->value);
        const std::string stepsRange = s.meanSteps ? range(*s.meanSteps, 1) : "-";
        const std::string stableRuns = std::to_string(s.stableRuns) + " of " + std::to_string(s.runs);
        std::snprintf(line, sizeof line, "%-16s %5d %7.1f%% %13s %13s %19s %19s", dynamicsName(s.kind).c_str(), l.n,
                      100 * s.shareStable.value, range(s.shareStable, 100).c_str(), stableRuns.c_str(), steps,
                      stepsRange.c_str());
        out << line;
        // These widths are those of the only, men-opt, women-opt, other and none headings. One is
        // taken off for the percent sign: width 7 gives "%6.1f%%", such as "  12.5%" with its
        // leading space.
        const std::array<int, SummaryPlaces.size()> widths{7, 8, 9, 7, 7};
        for (std::size_t i = 0; i < SummaryPlaces.size(); ++i) {
            std::snprintf(line, sizeof line, " %*.1f%%", widths[i] - 1, 100 * s.places[i].value);
            out << line;
        }
        if (cycles) {
            const std::string cycled = std::to_string(s.cycledRuns) + " of " + std::to_string(s.runs);
            // Lines whose dynamics is not deterministic show "-" in the cycled-runs column.
            std::snprintf(line, sizeof line, " %13s", s.deterministic ? cycled.c_str() : "-");
            out << line;
        }
        out << '\n';
    }
    out << "stable: share reaching a stable matching within the step limit; mean steps (stable): over\n"
           "those stable runs only, as many as stable runs says (runs cut by the limit are left out); only,\n"
           "men-opt, women-opt, other: share ending at the only stable matching, the men-optimal, the\n"
           "women-optimal or another one; none: share reaching none within the limit (cut by it"
        << (cycles ? ", or\ncycled). cycled runs: runs whose matching came back in the deterministic order (--order "
                     "lowest),\nwhich then repeat for ever, neither stable nor cut by the limit.\n"
                   : ").\n");
}

} // namespace stablematch
