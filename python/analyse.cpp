#include "cli/analyse_run.h"
#include "cli/option_values.h"
#include "datafile/matching_file.h"
#include "experiment/plan_options.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <limits>
#include <string>
#include <utility>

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

// The order as --order takes it: a text, or a sequence of (man, woman) pairs.
std::string orderTextOf(py::handle order)
{
    if (py::isinstance<py::str>(order))
        return order.cast<std::string>();
    std::string text;
    for (const py::handle pair : order) {
        const py::sequence couple = py::reinterpret_borrow<py::sequence>(pair);
        if (couple.size() != 2)
            raiseValueError(Problem{"order: each pair is (man, woman), not " + textOf(pair) + "."});
        text += (text.empty() ? "" : ",") + textOf(couple[0]) + ":" + textOf(couple[1]);
    }
    return text;
}

// Every value is read by the console's reader for the same option, so that the same values
// are taken and refused with the same messages; the report is the console's JSON.
py::object analyse(py::handle men, py::handle women, const py::int_& maxSwaps, const py::int_& cap, py::handle dynamics,
                   const py::int_& maxSteps, const py::int_& dynamicsSeed, py::handle start, py::handle order)
{
    const Instance instance = instanceOf(men, women);
    AnalyseSettings settings;
    settings.maxSwaps = taken(readSwapLimitOption(textOf(maxSwaps), std::numeric_limits<int>::min()));
    settings.cap = taken(readCap(textOf(cap)));
    if (const std::string names = dynamicsText(dynamics); !names.empty())
        settings.dynamics = taken(readDynamicsList(names));
    settings.maxSteps = taken(readMaxSteps(textOf(maxSteps)));
    settings.dynamicsSeed = taken(readDynamicsSeed(textOf(dynamicsSeed)));
    settings.order = taken(readDynamicsOrder(orderTextOf(order)));
    // start: a name, a file's path, or the matching itself (the woman of man 1..n, 0 for single).
    if (py::isinstance<py::str>(start) || py::hasattr(start, "__fspath__")) {
        const std::string text = py::str(py::module_::import("os").attr("fspath")(start));
        settings.start = dynamicsStartKind(text);
        if (settings.start == DynamicsStartKind::Given) {
            Expected<Matching> read = loadMatchingFile(text, instance.n);
            if (!read)
                raiseError(PyExc_OSError, read.error().message);
            settings.startMatching = std::move(*read);
        }
    } else {
        settings.start = DynamicsStartKind::Given;
        for (const py::handle woman : start)
            settings.startMatching.push_back(woman.cast<int>());
    }
    taken(checkDynamicsSettings(settings, instance.n));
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
    module.def(
        "analyse", &analyse, py::arg("men"), py::arg("women"), py::arg("max_swaps") = defaults.maxSwaps,
        py::arg("cap") = defaults.cap, py::arg("dynamics") = py::none(), py::arg("max_steps") = defaults.maxSteps,
        py::arg("dynamics_seed") = defaults.dynamicsSeed, py::arg("start") = startName(defaults.start),
        py::arg("order") = orderText(defaults.order.order, defaults.order.pairs),
        R"(analyse(men, women, max_swaps=100, cap=100000, dynamics=None, max_steps=1000000, dynamics_seed=1, start="greedy", order="random") -> dict

What `stablematch-cli analyse --json` prints for the instance, made by the same code, as a
dict: n; interrupted (always None here, since Ctrl+C raises); swap_method (its matching,
swaps, steps, stopped_by, cycle, costs, blocking_pairs, stable, nearest_stable);
gale_shapley (matching, accepted_proposals, costs, is_men_optimal); stable_matchings (count,
complete, interrupted, and the men_optimal, women_optimal, egalitarian, minimum_regret and
sex_equal ones, each with matching and costs); with dynamics
(a list of names or one text: "random-swap", "roth-vande-vate", "best-response") also
"dynamics", keyed by name. Every matching is a numpy array (the woman of man 1..n, 0 for
single); everything else is as json.loads gives it. The options are analyse's: --max-swaps,
--cap, --dynamics, --max-steps, --dynamics-seed (which defaults to 1 here, as for a file),
--start (also the matching itself, a sequence of the woman of man 1..n) and --order (also a
sequence of (man, woman) pairs).
Raises ValueError with the console's message for a value it refuses, and KeyboardInterrupt
within a second of Ctrl+C.)");
}

} // namespace stablematch::python
