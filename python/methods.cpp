#include "analysis/analysis_json.h"
#include "analysis/matching_costs.h"
#include "analysis/settings.h"
#include "analysis/swap_cycle.h"
#include "engine/gale_shapley.h"
#include "experiment/experiment.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <limits>
#include <string>

namespace stablematch::python {

namespace {

// Both methods as a run uses them, described with analyse --json's own parts.
py::object run(py::handle men, py::handle women, const py::int_& maxSwaps)
{
    const std::shared_ptr<const HeldInstance> held = instanceOf(men, women);
    const Instance& instance = held->instance;
    const int limit = wholeIn(maxSwaps, AnalysisMaxSwapsSetting);
    nlohmann::json json;
    runInterruptibly([&](StopToken stop) {
        const SwapRunResult swapRun = runSwapMethod(instance, limit, DefaultCycleSearch, stop);
        const GaleShapleyRun galeShapley = galeShapleyOn(instance, stop);
        if (stop.requested())
            return;
        nlohmann::json swap = swapRunJson(swapRun);
        const std::size_t blocking = blockingPairs(instance, swapRun.matching, stop).size();
        swap["costs"] = costsJson(matchingCosts(instance, swapRun.matching));
        swap["blocking_pairs"] = blocking;
        swap["stable"] = blocking == 0;
        json = {{"n", instance.n},
                {"swap_method", std::move(swap)},
                {"gale_shapley",
                 {{"matching", galeShapley.matching},
                  {"accepted_proposals", galeShapley.acceptedProposals},
                  {"costs", costsJson(matchingCosts(instance, galeShapley.matching))}}}};
    });
    return pythonOf(json);
}

} // namespace

void defineMethods(py::module_& module)
{
    module.def("run", &run, py::arg("men"), py::arg("women"), py::arg("max_swaps") = DefaultMaxSwaps,
               ("run(men: ArrayLike, women: ArrayLike, max_swaps: int = " + std::to_string(DefaultMaxSwaps) + R"() -> dict

The swap method (the greedy first matching, then swaps up to the limit max_swaps, any whole
number; 0 or below never stops swaps that cycle) and Gale-Shapley (men proposing) on the
instance, as a run of the window or of stablematch-cli does, without the transcript. The
fields are those of analyse's: n; swap_method {matching, swaps, steps, stopped_by ("no swap
left", "limit" or "never"), cycle (None or {start, period, period_steps}: the swaps repeat
from swap start every period swaps, looked for beyond the limit too), costs, blocking_pairs,
stable}; gale_shapley {matching, accepted_proposals (the count a run prints), costs}. costs
are {men, women, egalitarian, sex_equality, regret}; matchings numpy arrays (the woman of man
1..n). Cheaper than analyse, which also finds every stable matching. Raises KeyboardInterrupt
within a second of Ctrl+C.)")
                   .c_str());
}

} // namespace stablematch::python
