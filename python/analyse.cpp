#include "analysis/analyse_run.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <string>

namespace stablematch::python {

namespace {

// The dynamics as a list of names or one comma-separated text, as --dynamics takes it.
std::vector<DynamicsKind> dynamicsOf(py::handle dynamics)
{
    if (dynamics.is_none())
        return {};
    std::string text;
    if (py::isinstance<py::str>(dynamics)) {
        text = dynamics.cast<std::string>();
    } else {
        for (const py::handle name : dynamics)
            text += (text.empty() ? "" : ",") + py::str(name).cast<std::string>();
    }
    return taken(readDynamicsList(text));
}

// The settings are checked by the analysis' own check, named as Python spells them; the report
// is the console's JSON, made by the same code.
py::object analyse(py::handle men, py::handle women, const py::int_& maxSwaps, const py::int_& cap, py::handle dynamics,
                   const py::int_& maxSteps, const py::object& dynamicsSeed, const py::int_& cycleSearch)
{
    const std::shared_ptr<const HeldInstance> held = instanceOf(men, women);
    AnalyseSettings settings;
    settings.maxSwaps = wholeIn(maxSwaps, AnalysisMaxSwapsSetting);
    settings.cap = wholeIn(cap, CapSetting);
    settings.cycleSearch = wholeIn(cycleSearch, CycleSearchSetting);
    settings.dynamics = dynamicsOf(dynamics);
    settings.maxSteps = wholeIn(maxSteps, MaxStepsSetting);
    // As the console's: the seed the instance was drawn from, else that of a file's.
    settings.dynamicsSeed = dynamicsSeed.is_none() ? held->seed.value_or(DefaultDynamicsSeed)
                                                   : wholeIn(dynamicsSeed.cast<py::int_>(), DynamicsSeedSetting);
    taken(settings.check(pythonName));
    nlohmann::json json;
    runInterruptibly([&](StopToken stop) {
        settings.stop = stop;
        json = analyseJson(analyseWithDynamics(held->instance, settings));
    });
    return pythonOf(json);
}

} // namespace

void defineAnalyse(py::module_& module)
{
    const AnalyseSettings defaults;
    module.def(
        "analyse", &analyse, py::arg("men"), py::arg("women"), py::arg("max_swaps") = defaults.maxSwaps,
        py::arg("cap") = defaults.cap, py::arg("dynamics") = py::none(), py::arg("max_steps") = defaults.maxSteps,
        py::arg("dynamics_seed") = py::none(), py::arg("cycle_search") = defaults.cycleSearch,
        ("analyse(men: ArrayLike, women: ArrayLike, max_swaps: int = " + std::to_string(defaults.maxSwaps)
         + ", cap: int = " + std::to_string(defaults.cap)
         + ", dynamics: str | list[str] | None = None, max_steps: int = " + std::to_string(defaults.maxSteps)
         + ", dynamics_seed: int | None = None, cycle_search: int = " + std::to_string(defaults.cycleSearch) + R"() -> dict

What `stablematch-cli analyse --json` prints for the instance, made by the same code, as a
dict: n; interrupted (always None here, since Ctrl+C raises); swap_method (its matching,
swaps, steps, stopped_by, cycle, cycle_search, costs, blocking_pairs, stable,
nearest_stable); gale_shapley (matching, accepted_proposals, proposals, costs,
is_men_optimal); stable_matchings (count, complete, interrupted, rotations, and the
men_optimal, women_optimal, egalitarian, minimum_regret and sex_equal ones, each with
matching and costs); with dynamics (a list of names or one text: "random-swap",
"roth-vande-vate", "best-response") also "dynamics", keyed by name. Every matching is a
numpy array (the woman of man 1..n, 0 for single); everything else is as json.loads gives it.

The parameters are analyse's options: max_swaps ()"
         + AnalysisMaxSwapsSetting.description() + "); cap (" + CapSetting.description() + "); cycle_search ("
         + CycleSearchSetting.description() + "); max_steps (" + MaxStepsSetting.description() + "); dynamics_seed ("
         + DynamicsSeedSetting.description()
         + R"(; by default draw's seed for the arrays draw returned, as `analyse --n N --seed SEED` takes --seed). The work runs without Python's lock,
so other threads go on meanwhile. Raises ValueError naming the parameter for a value it
refuses, and KeyboardInterrupt within a second of Ctrl+C, the cycle search and the
enumeration included.)")
            .c_str());
}

} // namespace stablematch::python
