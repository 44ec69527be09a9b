#include "experiment/model_draws.h"
#include "experiment/plan_settings.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <string>

namespace stablematch::python {

namespace {

// One model as --model takes it, refused with the parameter's name.
PreferenceModel modelOf(const std::string& text)
{
    const std::vector<PreferenceModel> models = taken(readModels(text));
    if (models.size() != 1)
        raiseProblem(Problem{"model names one model here, not a sweep: '" + text + "'."});
    return models.front();
}

py::tuple draw(const py::int_& n, const py::int_& seed, const std::string& model)
{
    const int size = wholeIn(n, InstanceSizeSetting);
    const std::uint64_t from = wholeIn(seed, SeedSetting);
    const PreferenceModel drawn = modelOf(model);
    Instance instance;
    runInterruptibly([&](StopToken stop) { instance = drawnInstance(size, drawn, from, stop); });
    return matricesOf(std::move(instance), from);
}

} // namespace

void defineDraw(py::module_& module)
{
    module.def("draw", &draw, py::arg("n"), py::arg("seed"), py::arg("model") = "uniform",
               ("draw(n: int, seed: int, model: str = \"uniform\") -> tuple[numpy.ndarray, numpy.ndarray]\n\n"
                "The instance that `stablematch-cli instance --n N --seed SEED --model MODEL` writes, that\n"
                "`analyse --n N --seed SEED --model MODEL` analyses and that an experiment's row with this n,\n"
                "seed and model ran: two read-only n x n numpy int16 arrays of ranks from 1 (men[i, j] is the\n"
                "rank man i + 1 gives woman j + 1), which view the instance's own memory, so that passing them\n"
                "to analyse, run or write_instance copies nothing. n is "
                + std::to_string(InstanceSizeSetting.lowest) + " to " + std::to_string(InstanceSizeSetting.highest)
                + ", seed 0 to 2**64 - 1, model \"uniform\", \"mallows:PHI\", \"masterlist:P\" or \"euclidean:D\".\n"
                  "Raises ValueError naming the parameter for a value it refuses, and KeyboardInterrupt within\n"
                  "a second of Ctrl+C.")
                   .c_str());
}

} // namespace stablematch::python
