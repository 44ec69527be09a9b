/*
 * Runs the analysis of one instance, then each requested dynamics in turn, and reports both as a
 * result and as JSON. The analysis comes first. Its men- and women-optimal stable matchings give
 * the dynamics a start and let each outcome be placed among the stable matchings. A stop request
 * is honoured at both stages, and whatever it ended is the last thing recorded, which
 * interrupted() and the JSON's "interrupted" read back.
 */
#include "analysis/analyse_run.h"

#include "analysis/analysis_json.h"

namespace stablematch {

namespace {

// Only the last outcome needs checking: the run loop breaks right after an interrupted dynamics,
// so none follows it.
bool dynamicsInterrupted(const AnalyseResult& result)
{
    return !result.dynamics.empty() && result.dynamics.back().run.stoppedBy == DynamicsStop::Stopped;
}

} // namespace

bool AnalyseResult::interrupted() const { return analysis.interrupted || dynamicsInterrupted(*this); }

std::string AnalyseResult::interruptedPart() const
{
    // The analysis is asked first; when it was interrupted no dynamics was started, so at most one
    // branch can apply.
    if (analysis.interrupted)
        return partName(*analysis.interrupted);
    if (dynamicsInterrupted(*this))
        return "the " + dynamicsName(dynamics.back().run.kind) + " dynamics";
    return {};
}

AnalyseResult analyseWithDynamics(const Instance& instance, const AnalyseSettings& settings)
{
    AnalysisOptions options;
    options.maxStableMatchings = settings.cap;
    options.stop = settings.stop;
    options.cycleSearch = settings.cycleSearch;
    AnalyseResult result{analyseInstance(instance, settings.maxSwaps, options), {}};
    // An interrupted analysis has no complete stable optima to start or place dynamics with, so no
    // dynamics is run.
    if (result.analysis.interrupted)
        return result;
    const StableMatchingsAnalysis& stable = result.analysis.stableMatchings;
    for (const DynamicsKind kind : settings.dynamics) {
        DynamicsOptions dynamicsOptions;
        dynamicsOptions.seed = settings.dynamicsSeed;
        dynamicsOptions.maxSteps = settings.maxSteps;
        dynamicsOptions.stop = settings.stop;
        dynamicsOptions.order = settings.order.order;
        dynamicsOptions.pairs = settings.order.pairs;
        // Greedy leaves start empty, and runDynamics then builds the greedy matching itself.
        if (settings.start == DynamicsStartKind::MenOptimal)
            dynamicsOptions.start = stable.menOptimal.matching;
        else if (settings.start == DynamicsStartKind::WomenOptimal)
            dynamicsOptions.start = stable.womenOptimal.matching;
        else if (settings.start == DynamicsStartKind::Given)
            dynamicsOptions.start = settings.startMatching;
        settings.stop.begin(dynamicsLabel(kind), "steps");
        result.dynamics.push_back(
            dynamicsOutcome(instance, kind, dynamicsOptions, stable.menOptimal.matching, stable.womenOptimal.matching));
        // Breaking here keeps an interrupted outcome last, which dynamicsInterrupted relies on.
        if (dynamicsInterrupted(result))
            break;
    }
    return result;
}

nlohmann::json analyseJson(const AnalyseResult& result)
{
    nlohmann::json json = analysisJson(result.analysis);
    if (!result.dynamics.empty())
        json["dynamics"] = dynamicsJson(result.dynamics);
    if (dynamicsInterrupted(result))
        json["interrupted"] = "dynamics";
    return json;
}

} // namespace stablematch
