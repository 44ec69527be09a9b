#include "experiment/experiment.h"
#include "cli/memory_limit.h"
#include "cli/option_values.h"
#include "experiment/csv.h"
#include "experiment/plan_options.h"
#include "python/bindings.h"
#include "python/conversions.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch::python {

namespace {

// Sizes as a list of numbers or one text, as --sizes takes them.
std::string sizesText(py::handle sizes)
{
    if (py::isinstance<py::str>(sizes) || py::isinstance<py::int_>(sizes))
        return textOf(sizes);
    std::string text;
    for (const py::handle size : sizes)
        text += (text.empty() ? "" : ",") + textOf(size);
    return text;
}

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

py::list experiment(py::handle sizes, const py::int_& trials, const py::int_& maxSwaps, const py::int_& seed,
                    const std::string& model, bool lattice, const py::int_& cap, const py::int_& jobs, bool everySwap)
{
    ExperimentPlan plan;
    for (const auto& [name, text] : {std::pair<std::string_view, std::string>{"--sizes", sizesText(sizes)},
                                     {"--trials", textOf(trials)},
                                     {"--max-swaps", textOf(maxSwaps)},
                                     {"--seed", textOf(seed)},
                                     {"--model", model},
                                     {"--cap", textOf(cap)}}) {
        if (const Expected<void> read = readPlanOption(plan, name, text); !read)
            raiseValueError(read.error());
    }
    plan.lattice = lattice;
    plan.everySwap = everySwap;
    const Expected<int> threads = readSetting(JobsSetting, textOf(jobs));
    if (!threads)
        raiseValueError(threads.error());
    plan.jobs = *threads;
    if (const Expected<void> fits = checkExperimentMemory(plan, memoryRoom()); !fits)
        raiseError(PyExc_MemoryError, fits.error().message);

    std::vector<TrialResult> results;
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
                return true;
            },
            progress);
    }
    if (interrupted)
        throw py::error_already_set();
    if (!done)
        raiseError(PyExc_MemoryError,
                   "Stopped after " + std::to_string(results.size()) + " instances: " + done.error().message + ".");
    return rowsOf(results);
}

} // namespace

void defineExperiment(py::module_& module)
{
    const ExperimentPlan defaults;
    module.def(
        "experiment", &experiment, py::arg("sizes") = stablematch::sizesText(defaults.sizes), py::arg("trials") = defaults.trials,
        py::arg("max_swaps") = defaults.maxSwaps, py::arg("seed") = defaults.seed, py::arg("model") = "uniform",
        py::arg("lattice") = false, py::arg("cap") = defaults.cap, py::arg("jobs") = 1, py::arg("every_swap") = false,
        R"(experiment(sizes="5,10,20,40,80,119", trials=100, max_swaps=100, seed=1, model="uniform", lattice=False, cap=100000, jobs=1, every_swap=False) -> list of dicts

Runs `stablematch-cli experiment` with these options and returns its CSV's rows, one dict per
instance in the CSV's order, keyed by the CSV's columns (model, n, trial, seed, swaps, ...,
seconds), numbers as numbers and columns that do not apply as None: pandas.DataFrame(rows) is
the table pandas.read_csv gives of the CSV. sizes is a list of n or a text as --sizes takes
it; model one model or a sweep as --model takes it ("mallows:0.2,0.5"); cap stops the count
of stable matchings that lattice asks for. The rows are the same
for any jobs (threads). Raises ValueError with the console's message for a value it refuses,
MemoryError when the largest instances would not fit, and KeyboardInterrupt within a second of
Ctrl+C (the instances in progress are left undone).)");
}

} // namespace stablematch::python
