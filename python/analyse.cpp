#include "cli/analyse_run.h"
#include "cli/option_values.h"
#include "experiment/plan_options.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <limits>
#include <string>

namespace stablematch::python {

namespace {

template <class Value>
Value taken(Expected<Value> value)
{
    if (!value)
        raiseValueError(value.error());
    return *value;
}

// The dynamics as a list of names or one comma-separated text, as --dynamics takes it.
std::string dynamicsText(py::handle dynamics)
{
    if (dynamics.is_none())
        return {};
    if (py::isinstance<py::str>(dynamics))
        return dynamics.cast<std::string>();
    std::string text;
    for (const py::handle name : dynamics)
        text += (text.empty() ? "" : ",") + textOf(name);
    return text;
}

// Every value is read by the console's reader for the same option, so that the same values
// are taken and refused with the same messages; the report is the console's JSON.
py::object analyse(py::handle men, py::handle women, const py::int_& maxSwaps, const py::int_& cap, py::handle dynamics,
                   const py::int_& maxSteps, const py::int_& dynamicsSeed)
{
    const Instance instance = instanceOf(men, women);
    AnalyseSettings settings;
    settings.maxSwaps = taken(readRoundedSetting(AnalysisMaxSwapsSetting, textOf(maxSwaps)));
    settings.cap = taken(readSetting(CapSetting, textOf(cap)));
    if (const std::string names = dynamicsText(dynamics); !names.empty())
        settings.dynamics = taken(readDynamicsList(names));
    settings.maxSteps = taken(readSetting(MaxStepsSetting, textOf(maxSteps)));
    settings.dynamicsSeed = taken(readSetting(DynamicsSeedSetting, textOf(dynamicsSeed)));
    nlohmann::json json;
    runInterruptibly([&](StopToken stop) {
        settings.stop = stop;
        json = analyseJson(analyseWithDynamics(instance, settings));
    });
    return pythonOf(json);
}

} // namespace

void defineAnalyse(py::module_& module)
{
    const AnalyseSettings defaults;
    module.def("analyse", &analyse, py::arg("men"), py::arg("women"), py::arg("max_swaps") = defaults.maxSwaps,
               py::arg("cap") = defaults.cap, py::arg("dynamics") = py::none(), py::arg("max_steps") = defaults.maxSteps,
               py::arg("dynamics_seed") = defaults.dynamicsSeed,
               R"(analyse(men, women, max_swaps=100, cap=100000, dynamics=None, max_steps=1000000, dynamics_seed=1) -> dict

What `stablematch-cli analyse --json` prints for the instance, made by the same code, as a
dict: n; interrupted (always None here, since Ctrl+C raises); swap_method (its matching,
swaps, steps, stopped_by, cycle, costs, blocking_pairs, stable, nearest_stable);
gale_shapley (matching, accepted_proposals, costs, is_men_optimal); stable_matchings (count,
complete, interrupted, and the men_optimal, women_optimal, egalitarian, minimum_regret and
sex_equal ones, each with matching and costs); with dynamics
(a list of names or one text: "random-swap", "roth-vande-vate", "best-response") also
"dynamics", keyed by name. Every matching is a numpy array (the woman of man 1..n, 0 for
single); everything else is as json.loads gives it. The options are analyse's: --max-swaps,
--cap, --dynamics, --max-steps and --dynamics-seed (which defaults to 1 here, as for a file).
Raises ValueError with the console's message for a value it refuses, and KeyboardInterrupt
within a second of Ctrl+C.)");
}

} // namespace stablematch::python
