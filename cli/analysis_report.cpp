#include "cli/analysis_report.h"

#include "analysis/analysis_json.h"
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace stablematch {

namespace {

using CostRow = std::pair<const char*, MatchingCosts>;

// The table of costs, each column as wide as its widest figure needs (with two spaces before
// it) and never narrower than its heading wants.
void printCostTable(std::ostream& out, const std::vector<CostRow>& rows)
{
    constexpr std::array<const char*, 5> headings{"men", "women", "egalitarian", "sex-equality", "regret"};
    const auto figures = [](const MatchingCosts& costs) {
        return std::array<int, 5>{costs.men, costs.women, costs.egalitarian, costs.sexEquality, costs.regret};
    };
    std::array<std::size_t, 5> widths{8, 8, 13, 14, 8};
    for (const CostRow& row : rows) {
        const std::array<int, 5> values = figures(row.second);
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], std::to_string(values[column]).size() + 2);
    }
    const auto width = [&](std::size_t column) { return static_cast<int>(widths[column]); };
    out << "  " << std::left << std::setw(16) << "matching" << std::right;
    for (std::size_t column = 0; column < headings.size(); ++column)
        out << std::setw(width(column)) << headings[column];
    out << '\n';
    for (const auto& [name, costs] : rows) {
        const std::array<int, 5> values = figures(costs);
        out << "  " << std::left << std::setw(16) << name << std::right;
        for (std::size_t column = 0; column < values.size(); ++column)
            out << std::setw(width(column)) << values[column];
        out << '\n';
    }
}

void printSwapMethod(std::ostream& out, const SwapMethodAnalysis& swap, int maxSwaps, bool placed)
{
    const SwapRunResult& run = swap.run;
    out << "Swap method (limit " << maxSwaps << "): ";
    if (run.stoppedBy == SwapStop::Stopped) {
        if (run.steps == 0)
            out << "interrupted before its first step\n";
        else
            out << "interrupted after " << counted(run.swaps, "swap") << " in " << counted(run.steps, "step") << '\n';
        return;
    }
    if (run.stoppedBy == SwapStop::Never)
        out << "never stops, its swaps repeat forever\n";
    else
        out << counted(run.swaps, "swap") << " in " << counted(run.steps, "step") << ", stopped by "
            << (run.stoppedBy == SwapStop::Limit ? "the limit" : "having no swap left") << '\n';
    if (run.cycle)
        out << "  Cycle: from swap " << run.cycle->start << " the matchings repeat every " << counted(run.cycle->period, "swap")
            << " (" << counted(run.cycle->periodSteps, "step") << ")\n";
    else if (run.cycleSearchReached)
        out << "  Cycle: "
            << (run.cycleSearchStopped
                    ? cycleSearchNote(run)
                    : noCycleWithin(*run.cycleSearchReached) + " (the search's bound; --cycle-search looks further)")
            << '\n';
    else
        out << "  Cycle: none\n";
    if (!placed)
        return;
    if (swap.stable) {
        out << "  Final matching: stable";
        if (swap.rotationsFromMenOptimal)
            out << ", " << counted(*swap.rotationsFromMenOptimal, "rotation") << " from the men-optimal matching";
        out << '\n';
    } else {
        const std::size_t count = swap.blockingPairs.size();
        out << "  Final matching: not stable, " << count << (count == 1 ? " blocking pair" : " blocking pairs")
            << "; the nearest stable"
            << " matching gives " << counted(swap.nearestStableDistance, "man", "men") << " another partner\n";
    }
}

} // namespace

void printAnalysisReport(std::ostream& out, const InstanceAnalysis& analysis)
{
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    out << "Instance: n = " << analysis.n << '\n';
    if (partBegun(analysis, AnalysisPart::SwapMethod))
        printSwapMethod(out, analysis.swapMethod, analysis.maxSwaps, partFinished(analysis, AnalysisPart::SwapMethod));
    if (partFinished(analysis, AnalysisPart::GaleShapley))
        out << "Gale-Shapley: " << analysis.galeShapley.acceptedProposals << " accepted proposals of "
            << analysis.galeShapley.proposals << " in all, "
            << (analysis.galeShapley.isMenOptimal ? "the men-optimal matching" : "NOT the men-optimal matching") << '\n';
    if (partBegun(analysis, AnalysisPart::Enumeration)) {
        if (stable.complete)
            out << "Stable matchings: " << stable.count << " (all of them), " << counted(stable.rotations, "rotation") << '\n';
        else
            out << "Stable matchings: at least " << stable.count
                << (stable.stopped ? " (the enumeration was interrupted there), " : " (the enumeration stopped there), ")
                << counted(stable.rotations, "rotation") << "; the sex-equal one is the best of those enumerated\n";
    }

    std::vector<CostRow> rows;
    if (partFinished(analysis, AnalysisPart::SwapMethod))
        rows.emplace_back("swap method", analysis.swapMethod.costs);
    if (partFinished(analysis, AnalysisPart::GaleShapley))
        rows.emplace_back("Gale-Shapley", analysis.galeShapley.costs);
    if (partFinished(analysis, AnalysisPart::StableOptima)) {
        rows.emplace_back("women-optimal", stable.womenOptimal.costs);
        rows.emplace_back("egalitarian", stable.egalitarian.costs);
        rows.emplace_back("minimum regret", stable.minimumRegret.costs);
    }
    if (partBegun(analysis, AnalysisPart::Enumeration))
        rows.emplace_back("sex-equal", stable.sexEqual.costs);
    if (!rows.empty()) {
        out << '\n';
        printCostTable(out, rows);
    }
}

} // namespace stablematch
