#include "analysis/analyse_run.h"
#include "datafile/matching_file.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <optional>
#include <string>
#include <utility>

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

// The order as a text, or a sequence of (man, woman) pairs, which are written as the text's
// pairs: read by the order's own reader either way.
DynamicsOrderChoice orderOf(py::handle order)
{
    std::string text;
    if (py::isinstance<py::str>(order)) {
        text = order.cast<std::string>();
    } else {
        for (const py::handle pair : order) {
            if (py::isinstance<py::str>(pair) || !py::isinstance<py::sequence>(pair) || py::len(pair) != 2)
                raiseProblem(Problem{pythonName(DynamicsOrderSetting.name) + ": each pair is (man, woman), not "
                                     + py::repr(pair).cast<std::string>() + "."});
            const auto couple = py::reinterpret_borrow<py::sequence>(pair);
            text += (text.empty() ? "" : ",") + py::str(couple[0]).cast<std::string>() + ":"
                    + py::str(couple[1]).cast<std::string>();
        }
    }
    return taken(readDynamicsOrder(text, pythonName));
}

// The start's name or matching file's path, when it is given as one (a str or os.PathLike);
// none when it is the matching itself.
std::optional<std::string> startText(py::handle start)
{
    if (!py::isinstance<py::str>(start) && !py::hasattr(start, "__fspath__"))
        return std::nullopt;
    return py::str(py::module_::import("os").attr("fspath")(start)).cast<std::string>();
}

// The start matching for an instance of size n: the matching file's at that path, or the
// matching given itself, the woman of man 1..n as whole numbers (a list, or a report's numpy
// array), which the matching file's reader reads under the parameter's name.
Matching startMatchingOf(py::handle start, const std::optional<std::string>& path, int n)
{
    if (path) {
        Expected<Matching> read = loadMatchingFile(*path, n);
        if (!read)
            raiseReadError(*path, read.error());
        return std::move(*read);
    }
    const std::string name = pythonName(DynamicsStartSetting.name);
    std::string text;
    for (const py::handle woman : start) {
        if (PyIndex_Check(woman.ptr()) == 0)
            raiseProblem(Problem{name + ": the woman of each man is a whole number, not " + py::repr(woman).cast<std::string>()
                                 + "."},
                         PyExc_TypeError);
        const auto whole = py::reinterpret_steal<py::object>(PyNumber_Index(woman.ptr()));
        if (!whole)
            throw py::error_already_set();
        text += py::str(whole).cast<std::string>() + " ";
    }
    return taken(readMatchingText(text, name, n));
}

// The settings are checked by the analysis' own checks, named as Python spells them; the report
// is the console's JSON, made by the same code.
py::object analyse(py::handle men, py::handle women, const py::int_& maxSwaps, const py::int_& cap, py::handle dynamics,
                   const py::int_& maxSteps, const py::object& dynamicsSeed, const py::int_& cycleSearch, py::handle start,
                   py::handle order)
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
    settings.order = orderOf(order);
    const std::optional<std::string> startPath = startText(start);
    settings.start = startPath ? dynamicsStartKind(*startPath) : DynamicsStartKind::Given;
    taken(settings.check(pythonName));
    if (settings.start == DynamicsStartKind::Given)
        settings.startMatching = startMatchingOf(start, startPath, held->instance.n);
    taken(settings.checkFor(held->instance.n, pythonName));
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
        py::arg("start") = std::string(DynamicsStartSetting.defaultValue),
        py::arg("order") = std::string(DynamicsOrderSetting.defaultValue),
        ("analyse(men: ArrayLike, women: ArrayLike, max_swaps: int = " + std::to_string(defaults.maxSwaps)
         + ", cap: int = " + std::to_string(defaults.cap)
         + ", dynamics: str | list[str] | None = None, max_steps: int = " + std::to_string(defaults.maxSteps)
         + ", dynamics_seed: int | None = None, cycle_search: int = " + std::to_string(defaults.cycleSearch)
         + ", start: str | os.PathLike[str] | list[int] | numpy.ndarray = \"" + std::string(DynamicsStartSetting.defaultValue)
         + "\", order: str | list[tuple[int, int]] = \"" + std::string(DynamicsOrderSetting.defaultValue) + R"(") -> dict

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
         + R"(; by default draw's seed for the arrays draw returned, as `analyse --n N --seed SEED` takes --seed); start ()"
         + DynamicsStartSetting.description()
         + R"(; also the matching itself, a list or array of the woman of man 1..n, such as a report's "matching"); order ()"
         + DynamicsOrderSetting.description() + R"(; the pairs also as a list of (man, woman) tuples). A dynamics' cycle
is null, or {start, period} when its matchings repeat in an order other than random, and its
not_blocking null, or [man, woman], the given pair that ended it. The work runs without Python's lock, so other
threads go on meanwhile. Raises ValueError naming the parameter for a value it refuses,
OSError for a start file that cannot be read, and KeyboardInterrupt within a second of
Ctrl+C, the cycle search and the enumeration included.)")
            .c_str());
}

} // namespace stablematch::python
