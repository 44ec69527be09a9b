#include "cli/analysis_report.h"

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

nlohmann::json costedJson(const CostedMatching& costed)
{
    return {{"matching", costed.matching}, {"costs", costsJson(costed.costs)}};
}

const char* stopName(SwapStop stop)
{
    switch (stop) {
    case SwapStop::NoSwapLeft:
        return "no swap left";
    case SwapStop::Limit:
        return "limit";
    case SwapStop::Never:
        return "never";
    case SwapStop::Stopped:
        return "interrupted";
    }
    return "";
}

std::string noCycleWithin(int bound) { return "no cycle within " + std::to_string(bound) + " swaps"; }

// What follows noCycleWithin when a stop request, not the bound, ended the search.
std::string searchEnd(const SwapRunResult& run) { return run.cycleSearchStopped ? " (the search was interrupted there)" : ""; }

// Whether a part of the analysis was finished, and whether it was at least begun.
bool finished(const InstanceAnalysis& analysis, AnalysisPart part)
{
    return !analysis.interrupted || *analysis.interrupted > part;
}
bool begun(const InstanceAnalysis& analysis, AnalysisPart part) { return !analysis.interrupted || *analysis.interrupted >= part; }

const char* partKey(AnalysisPart part)
{
    switch (part) {
    case AnalysisPart::GaleShapley:
        return "gale_shapley";
    case AnalysisPart::StableOptima:
        return "stable_optima";
    case AnalysisPart::Enumeration:
        return "enumeration";
    case AnalysisPart::SwapMethod:
        return "swap_method";
    }
    return "";
}

// An interrupted swap method has its run (see runSwapMethod) and nothing after it.
nlohmann::json swapJson(const SwapMethodAnalysis& swap, bool placed)
{
    nlohmann::json json = swapRunJson(swap.run);
    if (!placed) {
        for (const char* key : {"costs", "blocking_pairs", "stable", "nearest_stable"})
            json[key] = nullptr;
        return json;
    }
    json["costs"] = costsJson(swap.costs);
    json["blocking_pairs"] = swap.blockingPairs.size();
    json["stable"] = swap.stable;
    json["nearest_stable"] = nullptr;
    if (swap.nearestStable)
        json["nearest_stable"] = {{"matching", swap.nearestStable->matching}, {"distance", swap.nearestStableDistance}};
    return json;
}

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
        out << "  Cycle: " << noCycleWithin(*run.cycleSearchReached)
            << (run.cycleSearchStopped ? searchEnd(run) : " (the search's bound; --cycle-search looks further)") << '\n';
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

nlohmann::json costsJson(const MatchingCosts& costs)
{
    return {{"men", costs.men},
            {"women", costs.women},
            {"egalitarian", costs.egalitarian},
            {"sex_equality", costs.sexEquality},
            {"regret", costs.regret}};
}

nlohmann::json swapRunJson(const SwapRunResult& run)
{
    const bool ends = run.stoppedBy != SwapStop::Never;
    nlohmann::json json = {{"matching", run.matching},
                           {"swaps", ends ? nlohmann::json(run.swaps) : nlohmann::json()},
                           {"steps", ends ? nlohmann::json(run.steps) : nlohmann::json()},
                           {"stopped_by", stopName(run.stoppedBy)},
                           {"cycle", nullptr}};
    if (const auto& cycle = run.cycle)
        json["cycle"] = {{"start", cycle->start}, {"period", cycle->period}, {"period_steps", cycle->periodSteps}};
    json["cycle_search"] = nullptr;
    if (const auto& bound = run.cycleSearchReached)
        json["cycle_search"] = {{"bound", *bound}, {"note", noCycleWithin(*bound) + searchEnd(run)}};
    return json;
}

nlohmann::json analysisJson(const InstanceAnalysis& analysis)
{
    const GaleShapleyAnalysis& galeShapley = analysis.galeShapley;
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    nlohmann::json json = {{"n", analysis.n},
                           {"interrupted", nullptr},
                           {"swap_method", nullptr},
                           {"gale_shapley", nullptr},
                           {"stable_matchings", nullptr}};
    if (analysis.interrupted)
        json["interrupted"] = partKey(*analysis.interrupted);
    if (begun(analysis, AnalysisPart::SwapMethod))
        json["swap_method"] = swapJson(analysis.swapMethod, finished(analysis, AnalysisPart::SwapMethod));
    if (finished(analysis, AnalysisPart::GaleShapley))
        json["gale_shapley"] = {{"matching", galeShapley.matching},
                                {"accepted_proposals", galeShapley.acceptedProposals},
                                {"proposals", galeShapley.proposals},
                                {"costs", costsJson(galeShapley.costs)},
                                {"is_men_optimal", galeShapley.isMenOptimal}};
    if (begun(analysis, AnalysisPart::Enumeration))
        json["stable_matchings"] = {{"count", stable.count},
                                    {"complete", stable.complete},
                                    {"interrupted", stable.stopped},
                                    {"rotations", stable.rotations},
                                    {"men_optimal", costedJson(stable.menOptimal)},
                                    {"women_optimal", costedJson(stable.womenOptimal)},
                                    {"egalitarian", costedJson(stable.egalitarian)},
                                    {"minimum_regret", costedJson(stable.minimumRegret)},
                                    {"sex_equal", costedJson(stable.sexEqual)}};
    return json;
}

void printAnalysisReport(std::ostream& out, const InstanceAnalysis& analysis)
{
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    out << "Instance: n = " << analysis.n << '\n';
    if (begun(analysis, AnalysisPart::SwapMethod))
        printSwapMethod(out, analysis.swapMethod, analysis.maxSwaps, finished(analysis, AnalysisPart::SwapMethod));
    if (finished(analysis, AnalysisPart::GaleShapley))
        out << "Gale-Shapley: " << analysis.galeShapley.acceptedProposals << " accepted proposals of "
            << analysis.galeShapley.proposals << " in all, "
            << (analysis.galeShapley.isMenOptimal ? "the men-optimal matching" : "NOT the men-optimal matching") << '\n';
    if (begun(analysis, AnalysisPart::Enumeration)) {
        if (stable.complete)
            out << "Stable matchings: " << stable.count << " (all of them), " << counted(stable.rotations, "rotation") << '\n';
        else
            out << "Stable matchings: at least " << stable.count
                << (stable.stopped ? " (the enumeration was interrupted there), " : " (the enumeration stopped there), ")
                << counted(stable.rotations, "rotation") << "; the sex-equal one is the best of those enumerated\n";
    }

    std::vector<CostRow> rows;
    if (finished(analysis, AnalysisPart::SwapMethod))
        rows.emplace_back("swap method", analysis.swapMethod.costs);
    if (finished(analysis, AnalysisPart::GaleShapley))
        rows.emplace_back("Gale-Shapley", analysis.galeShapley.costs);
    if (finished(analysis, AnalysisPart::StableOptima)) {
        rows.emplace_back("women-optimal", stable.womenOptimal.costs);
        rows.emplace_back("egalitarian", stable.egalitarian.costs);
        rows.emplace_back("minimum regret", stable.minimumRegret.costs);
    }
    if (begun(analysis, AnalysisPart::Enumeration))
        rows.emplace_back("sex-equal", stable.sexEqual.costs);
    if (!rows.empty()) {
        out << '\n';
        printCostTable(out, rows);
    }
}

} // namespace stablematch
