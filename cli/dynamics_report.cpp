#include "cli/dynamics_report.h"

#include <ostream>

namespace stablematch {

namespace {

std::string placePhrase(StablePlace place)
{
    switch (place) {
    case StablePlace::Only:
        return "the only stable matching";
    case StablePlace::MenOptimal:
        return "the men-optimal stable matching";
    case StablePlace::WomenOptimal:
        return "the women-optimal stable matching";
    case StablePlace::Other:
        return "a stable matching other than the men- and women-optimal ones";
    case StablePlace::NotStable:
        break;
    }
    return "no stable matching";
}

} // namespace

void printDynamicsReport(std::ostream& out, const std::vector<DynamicsOutcome>& outcomes, long long maxSteps)
{
    for (const DynamicsOutcome& outcome : outcomes) {
        const DynamicsResult& run = outcome.run;
        out << '\n' << "Dynamics " << dynamicsName(run.kind) << ": " << run.steps << " steps, ";
        if (run.stoppedBy == DynamicsStop::Stopped && run.matching.empty())
            out << "interrupted before its first move\n";
        else if (run.stoppedBy == DynamicsStop::Stopped)
            out << "interrupted there (" << run.blockingPairs << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs")
                << ", " << run.singles << " single men left)\n";
        else if (run.stoppedBy == DynamicsStop::Stable)
            out << "reached " << placePhrase(outcome.place) << '\n';
        else if (run.stoppedBy == DynamicsStop::Cycle)
            out << "its matchings repeat from step " << run.cycleStart << " every " << run.cyclePeriod << " steps\n";
        else if (run.stoppedBy == DynamicsStop::NotBlocking)
            out << "then the pair " << run.notBlocking[0] << ":" << run.notBlocking[1]
                << " whose turn came does not block, and the sequence ends there (" << run.blockingPairs
                << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs") << ", " << run.singles
                << " single men left)\n";
        else
            out << "no stable matching reached within the limit of " << maxSteps << " steps (" << run.blockingPairs
                << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs") << ", " << run.singles
                << " single men left)\n";
        if (outcome.costs)
            out << "  Costs: men " << outcome.costs->men << ", women " << outcome.costs->women << ", egalitarian "
                << outcome.costs->egalitarian << ", sex-equality " << outcome.costs->sexEquality << ", regret "
                << outcome.costs->regret << '\n';
    }
}

nlohmann::json dynamicsJson(const std::vector<DynamicsOutcome>& outcomes)
{
    nlohmann::json json = nlohmann::json::object();
    for (const DynamicsOutcome& outcome : outcomes) {
        const DynamicsResult& run = outcome.run;
        nlohmann::json costs = nullptr;
        if (outcome.costs)
            costs = {{"men", outcome.costs->men},
                     {"women", outcome.costs->women},
                     {"egalitarian", outcome.costs->egalitarian},
                     {"sex_equality", outcome.costs->sexEquality},
                     {"regret", outcome.costs->regret}};
        nlohmann::json& entry = json[dynamicsName(run.kind)];
        entry = {{"matching", run.matching},
                 {"steps", run.steps},
                 {"stable", run.stable},
                 {"stopped_by", stopName(run.stoppedBy)},
                 {"place", placeName(outcome.place)},
                 {"blocking_pairs", run.blockingPairs},
                 {"singles", run.singles},
                 {"costs", costs},
                 {"cycle", nullptr},
                 {"not_blocking", nullptr}};
        if (run.stoppedBy == DynamicsStop::Cycle)
            entry["cycle"] = {{"start", run.cycleStart}, {"period", run.cyclePeriod}};
        if (run.stoppedBy == DynamicsStop::NotBlocking)
            entry["not_blocking"] = run.notBlocking;
        if (run.matching.empty())
            entry["matching"] = entry["blocking_pairs"] = entry["singles"] = nullptr;
    }
    return json;
}

} // namespace stablematch
