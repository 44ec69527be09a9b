#include "cli/dynamics_report.h"

#include "text/number_text.h"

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
        out << '\n' << "Dynamics " << dynamicsName(run.kind) << ": " << counted(run.steps, "step") << ", ";
        if (run.stoppedBy == DynamicsStop::Stopped && run.matching.empty())
            out << "interrupted before its first move\n";
        else if (run.stoppedBy == DynamicsStop::Stopped)
            out << "interrupted there (" << run.blockingPairs << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs")
                << ", " << counted(run.singles, "single man", "single men") << " left)\n";
        else if (run.stoppedBy == DynamicsStop::Stable)
            out << "reached " << placePhrase(outcome.place) << '\n';
        else if (run.stoppedBy == DynamicsStop::Cycle)
            out << "its matchings repeat from step " << run.cycleStart << " every " << counted(run.cyclePeriod, "step") << '\n';
        else if (run.stoppedBy == DynamicsStop::NotBlocking)
            out << "then the pair " << run.notBlocking[0] << ":" << run.notBlocking[1]
                << " whose turn came does not block, and the sequence ends there (" << run.blockingPairs
                << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs") << ", "
                << counted(run.singles, "single man", "single men") << " left)\n";
        else
            out << "no stable matching reached within the limit of " << maxSteps << " steps (" << run.blockingPairs
                << (run.blockingPairs == 1 ? " blocking pair" : " blocking pairs") << ", "
                << counted(run.singles, "single man", "single men") << " left)\n";
        if (outcome.costs)
            out << "  Costs: men " << outcome.costs->men << ", women " << outcome.costs->women << ", egalitarian "
                << outcome.costs->egalitarian << ", sex-equality " << outcome.costs->sexEquality << ", regret "
                << outcome.costs->regret << '\n';
    }
}

} // namespace stablematch
