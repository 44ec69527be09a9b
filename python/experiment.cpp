#include "experiment/experiment.h"
#include "experiment/csv.h"
#include "experiment/memory_limit.h"
#include "experiment/plan_options.h"
#include "experiment/summary.h"
#include "experiment/summary_json.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"

#include <pybind11/stl.h>

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch::python {

namespace {

// A field as Python holds it: nothing as None, numbers as int or float, text as str.
py::object valueOf(const FieldValue& value)
{
    struct Python {
        py::object operator()(std::monostate) const { return py::none(); }
        py::object operator()(long long number) const { return py::int_(number); }
        py::object operator()(std::uint64_t number) const { return py::int_(number); }
        py::object operator()(const Decimal& number) const { return py::float_(number.value); }
        py::object operator()(const std::string& text) const { return py::str(text); }
    };
    return std::visit(Python{}, value);
}

// The rows as the experiment's CSV writes them (the same columns, the same figures, from the
// same list of typed fields), so that a list of these and a CSV read by pandas are the same
// table.
py::list rowsOf(const std::vector<TrialResult>& results)
{
    py::list rows;
    for (const TrialResult& result : results) {
        py::dict row;
        for (const ResultField& field : resultFields(result))
            row[py::str(field.name)] = valueOf(field.value);
        rows.append(row);
    }
    return rows;
}

// Sizes as a list of numbers, one number, or one text as --sizes takes it ("5,10").
std::vector<int> sizesOf(py::handle sizes)
{
    std::vector<py::int_> given;
    if (py::isinstance<py::str>(sizes)) {
        const std::string text = sizes.cast<std::string>();
        ExperimentPlan plan;
        taken(readPlanOption(plan, "--sizes", text));
        return plan.sizes;
    }
    if (py::isinstance<py::int_>(sizes))
        return {wholeIn(sizes.cast<py::int_>(), InstanceSizeSetting)};
    std::vector<int> list;
    for (const py::handle size : sizes) {
        if (!py::isinstance<py::int_>(size))
            raiseProblem(Problem{"sizes must hold whole numbers, not " + py::repr(size).cast<std::string>() + "."});
        list.push_back(wholeIn(size.cast<py::int_>(), InstanceSizeSetting));
    }
    return list;
}

py::object experiment(py::handle sizes, const py::int_& trials, const py::int_& maxSwaps, const py::int_& seed,
                      const std::string& model, bool lattice, const py::int_& cap, const py::int_& jobs, bool everySwap,
                      py::handle dynamics, const py::int_& maxSteps, const std::string& start, const std::string& order,
                      bool summary)
{
    ExperimentPlan plan;
    plan.sizes = sizesOf(sizes);
    plan.trials = wholeIn(trials, TrialsSetting);
    plan.maxSwaps = wholeIn(maxSwaps, ExperimentMaxSwapsSetting);
    plan.seed = wholeIn(seed, SeedSetting);
    plan.models = taken(readModels(model));
    plan.lattice = lattice;
    plan.cap = wholeIn(cap, CapSetting);
    plan.jobs = wholeIn(jobs, JobsSetting);
    plan.everySwap = everySwap;
    if (!dynamics.is_none()) {
        std::string text;
        if (py::isinstance<py::str>(dynamics))
            text = dynamics.cast<std::string>();
        else
            for (const py::handle name : dynamics)
                text += (text.empty() ? "" : ",") + py::str(name).cast<std::string>();
        plan.dynamics = taken(readDynamicsList(text));
    }
    plan.maxSteps = wholeIn(maxSteps, MaxStepsSetting);
    plan.dynamicsPlan.start = taken(readExperimentStart(start, pythonName));
    plan.dynamicsPlan.order = taken(readExperimentOrder(order, pythonName));
    taken(checkPlan(plan, pythonName));
    taken(checkExperimentMemory(plan, memoryRoom()), PyExc_MemoryError);

    std::vector<TrialResult> results;
    ExperimentStatistics statistics(plan.maxSwaps);
    std::atomic<bool> stop = false;
    bool interrupted = false;
    Expected<std::size_t> done;
    {
        const py::gil_scoped_release released;
        // Ctrl+C is seen where Python looks for it: on this thread, between instances.
        const auto progress = [&](std::size_t) {
            const py::gil_scoped_acquire acquired;
            if (!interrupted && PyErr_CheckSignals() != 0) {
                interrupted = true;
                stop = true;
            }
        };
        done = runExperiment(
            plan, stop,
            [&](const TrialResult& result) {
                results.push_back(result);
                statistics.add(result);
                return true;
            },
            progress);
    }
    if (interrupted)
        throw py::error_already_set();
    if (!done)
        raiseError(PyExc_MemoryError,
                   "Stopped after " + std::to_string(results.size()) + " instances: " + done.error().message + ".");
    py::list rows = rowsOf(results);
    if (!summary)
        return rows;
    py::dict both;
    both["rows"] = rows;
    both["summary"] = pythonOf(summaryJsonValue(statistics.summaries(), experimentLine(plan)));
    return both;
}

} // namespace

void defineExperiment(py::module_& module)
{
    const ExperimentPlan defaults;
    module.def("experiment", &experiment, py::arg("sizes") = defaults.sizes, py::arg("trials") = defaults.trials,
               py::arg("max_swaps") = defaults.maxSwaps, py::arg("seed") = defaults.seed,
               py::arg("model") = modelsText(defaults.models), py::arg("lattice") = false, py::arg("cap") = defaults.cap,
               py::arg("jobs") = defaults.jobs, py::arg("every_swap") = false, py::arg("dynamics") = py::none(),
               py::arg("max_steps") = defaults.maxSteps, py::arg("start") = std::string(DynamicsStartSetting.defaultValue),
               py::arg("order") = std::string(DynamicsOrderSetting.defaultValue), py::arg("summary") = false,
               ("experiment(sizes: list[int] | int | str = " + py::repr(py::cast(defaults.sizes)).cast<std::string>()
                + ", trials: int = " + std::to_string(defaults.trials) + ", max_swaps: int = " + std::to_string(defaults.maxSwaps)
                + ", seed: int = " + std::to_string(defaults.seed) + ", model: str = \"" + modelsText(defaults.models)
                + "\", lattice: bool = False, cap: int = " + std::to_string(defaults.cap)
                + ", jobs: int = " + std::to_string(defaults.jobs)
                + ", every_swap: bool = False, dynamics: str | list[str] | None = None, "
                  "max_steps: int = "
                + std::to_string(defaults.maxSteps) + ", start: str = \"" + std::string(DynamicsStartSetting.defaultValue)
                + "\", order: str = \"" + std::string(DynamicsOrderSetting.defaultValue)
                + R"(", summary: bool = False) -> list[dict] | dict

Runs `stablematch-cli experiment` with these options and returns its CSV's rows, one dict per
instance in the CSV's order, keyed by the CSV's columns (model, n, trial, seed, swaps, ...,
each dynamics' seven columns, ten with order="lowest", seconds), numbers as numbers and
columns that do not apply as None: pandas.DataFrame(rows) is the table pandas.read_csv gives of
the CSV. sizes is a list of n or a text as --sizes takes it; model one model or a sweep as
--model takes it ("mallows:0.2,0.5"); lattice also counts each instance's stable matchings, up
to cap; dynamics (a list of names or one text, as for analyse) also runs those from the swap
method's first matching, each up to max_steps steps; start ("greedy", "men-optimal" or
"women-optimal") and order ("random" or "lowest", where a run may cycle) as the experiment's
--start and --order take them: a matching or a sequence of pairs belongs to one instance, and
is analyse's. With summary=True the result is a dict: "rows", those
rows, and "summary", what --summary-json writes (the command, and per model and size every
figure with its 95% interval as {value, low, high}). The rows are the same for any jobs
(threads). trials: )"
                + TrialsSetting.description() + "; max_swaps: " + ExperimentMaxSwapsSetting.description()
                + "; cap: " + CapSetting.description() + "; max_steps: " + MaxStepsSetting.description()
                + "; jobs: " + JobsSetting.description() + R"(.
Raises ValueError naming the parameter for a value it refuses, MemoryError when the largest
instances would not fit, and KeyboardInterrupt within a second of Ctrl+C (the instances in
progress are left undone).)")
                   .c_str());
}

} // namespace stablematch::python
