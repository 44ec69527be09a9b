/*
 * Runs each requested dynamics on one instance and keeps the figures an experiment stores. It
 * first finds the women-optimal stable matching with Gale–Shapley on the transposed instance in
 * the scratch tables. It then picks the start matching from the plan and runs every kind from that
 * start with the same seed, placing each outcome against both optima.
 */
#include "experiment/trial_dynamics.h"

#include "engine/gale_shapley.h"
#include "engine/instance.h"

namespace stablematch {

std::vector<TrialDynamics> runTrialDynamics(PreferenceTables& tables, const Instance& instance, const Matching& greedy,
                                            const Matching& menOptimal, std::span<const DynamicsKind> kinds,
                                            const TrialDynamicsPlan& plan, std::uint64_t seed, long long maxSteps, StopToken stop)
{
    // The scratch tables take the transposed instance rather than a second set of tables being
    // made: at large n they are the biggest thing a thread holds.
    applyInstance(tables, transposed(instance), stop);
    // Only the matching left in the tables is needed, so the counts are discarded.
    static_cast<void>(runGaleShapley(tables, stop));
    if (stop.requested())
        return {};
    // In the transposed instance the proposers are the women, so the matching is inverted to index
    // it by man again.
    const Matching womenOptimal = inverseOf(currentMatching(tables));
    const Matching& start = plan.start == DynamicsStartKind::MenOptimal     ? menOptimal
                            : plan.start == DynamicsStartKind::WomenOptimal ? womenOptimal
                                                                            : greedy;

    std::vector<TrialDynamics> runs;
    for (const DynamicsKind kind : kinds) {
        DynamicsOptions options;
        options.seed = seed;
        options.maxSteps = maxSteps;
        options.start = start;
        options.order = plan.order;
        options.stop = stop;
        const DynamicsOutcome outcome = dynamicsOutcome(instance, kind, options, menOptimal, womenOptimal);
        // A stopped run is not kept, and the runs before it are returned for the caller to drop.
        if (stop.requested())
            return runs;
        TrialDynamics run;
        run.kind = kind;
        run.steps = outcome.run.steps;
        run.stable = outcome.run.stable;
        run.place = outcome.place;
        // Only a deterministic order can detect repeats, which lets the JSON report cycled runs
        // just then.
        run.deterministic = plan.order != DynamicsOrder::Random;
        if (outcome.run.stoppedBy == DynamicsStop::Cycle)
            run.cycle = DynamicsCycle{outcome.run.cycleStart, outcome.run.cyclePeriod};
        run.blockingPairs = outcome.run.blockingPairs;
        run.singles = outcome.run.singles;
        // Costs exist only when the final matching leaves nobody single.
        if (outcome.costs)
            run.costs = SideCosts{outcome.costs->men, outcome.costs->women};
        runs.push_back(run);
    }
    return runs;
}

} // namespace stablematch
