/*
 * Turns an instance's analysis, a swap run and dynamics outcomes into JSON with fixed keys. Every
 * key a section can have is written up front as null and filled only when its part has run, so a
 * consumer sees the same shape whether or not a stop request ended the analysis early. Enum values
 * become the lowercase strings the header lists. Costs and swap runs go through shared helpers
 * that other reports reuse.
 */
#include "analysis/analysis_json.h"

#include <string>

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
    // Reached only for a value outside the enumerators; the key then holds an empty string.
    return "";
}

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
    // An unfinished swap method has a run but no costs or stability: the four keys are still
    // written, as null, so the object keeps its shape.
    if (!placed) {
        for (const char* key : {"costs", "blocking_pairs", "stable", "nearest_stable"})
            json[key] = nullptr;
        return json;
    }
    json["costs"] = costsJson(swap.costs);
    json["blocking_pairs"] = swap.blockingPairs.size();
    json["stable"] = swap.stable;
    // Preset to null so the key exists when no nearest stable matching was found.
    json["nearest_stable"] = nullptr;
    if (swap.nearestStable)
        json["nearest_stable"] = {{"matching", swap.nearestStable->matching}, {"distance", swap.nearestStableDistance}};
    return json;
}

} // namespace

std::string noCycleWithin(int bound) { return "no cycle within " + std::to_string(bound) + " swaps"; }

std::string cycleSearchNote(const SwapRunResult& run)
{
    // value_or(0) keeps this callable without a reached bound, though swapRunJson calls it only
    // when one is set.
    return noCycleWithin(run.cycleSearchReached.value_or(0))
           + (run.cycleSearchStopped ? " (the search was interrupted there)" : "");
}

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
    // A run stopped by Never has no final count of swaps or steps, so both are written as null.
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
        json["cycle_search"] = {{"bound", *bound}, {"note", cycleSearchNote(run)}};
    return json;
}

nlohmann::json analysisJson(const InstanceAnalysis& analysis)
{
    const GaleShapleyAnalysis& galeShapley = analysis.galeShapley;
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    // Each top-level key is present from the start; a part the analysis did not reach stays null.
    nlohmann::json json = {{"n", analysis.n},
                           {"interrupted", nullptr},
                           {"swap_method", nullptr},
                           {"gale_shapley", nullptr},
                           {"stable_matchings", nullptr}};
    if (analysis.interrupted)
        json["interrupted"] = partKey(*analysis.interrupted);
    // A begun swap method is shown even when interrupted; whether it finished decides if its costs
    // and stability are filled.
    if (partBegun(analysis, AnalysisPart::SwapMethod))
        json["swap_method"] = swapJson(analysis.swapMethod, partFinished(analysis, AnalysisPart::SwapMethod));
    if (partFinished(analysis, AnalysisPart::GaleShapley))
        json["gale_shapley"] = {{"matching", galeShapley.matching},
                                {"accepted_proposals", galeShapley.acceptedProposals},
                                {"proposals", galeShapley.proposals},
                                {"costs", costsJson(galeShapley.costs)},
                                {"is_men_optimal", galeShapley.isMenOptimal}};
    // The enumeration is shown once begun, even if a stop request cut it short: stable.stopped
    // becomes its "interrupted" flag, and count is then a lower bound.
    if (partBegun(analysis, AnalysisPart::Enumeration))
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

nlohmann::json dynamicsJson(const std::vector<DynamicsOutcome>& outcomes)
{
    nlohmann::json json = nlohmann::json::object();
    for (const DynamicsOutcome& outcome : outcomes) {
        const DynamicsResult& run = outcome.run;
        // Keyed by dynamics name; operator[] creates the entry, and AnalyseSettings::check rejects
        // a dynamics named twice, so no entry overwrites another.
        nlohmann::json& entry = json[dynamicsName(run.kind)];
        entry = {{"matching", run.matching},
                 {"steps", run.steps},
                 {"stable", run.stable},
                 {"stopped_by", stopName(run.stoppedBy)},
                 {"place", placeName(outcome.place)},
                 {"blocking_pairs", run.blockingPairs},
                 {"singles", run.singles},
                 {"costs", outcome.costs ? costsJson(*outcome.costs) : nlohmann::json()},
                 {"cycle", nullptr},
                 {"not_blocking", nullptr}};
        if (run.stoppedBy == DynamicsStop::Cycle)
            entry["cycle"] = {{"start", run.cycleStart}, {"period", run.cyclePeriod}};
        if (run.stoppedBy == DynamicsStop::NotBlocking)
            entry["not_blocking"] = run.notBlocking;
        // An empty matching means the run stopped before its state was built, so its zero counts
        // would mislead; the chained assignment nulls all three.
        if (run.matching.empty())
            entry["matching"] = entry["blocking_pairs"] = entry["singles"] = nullptr;
    }
    return json;
}

} // namespace stablematch
