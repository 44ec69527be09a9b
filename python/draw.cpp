#include "cli/drawn_instance.h"
#include "experiment/model_draws.h"
#include "python/bindings.h"
#include "python/conversions.h"
#include "python/interrupts.h"

#include <string>
#include <utility>

namespace stablematch::python {

namespace {

// Read by the instance command's own option readers, so that the same values are taken and
// refused with the same messages.
py::tuple draw(const py::int_& n, const py::int_& seed, const std::string& model)
{
    DrawnInstanceOptions options;
    const std::pair<const char*, std::string> given[]{{"--n", textOf(n)}, {"--seed", textOf(seed)}, {"--model", model}};
    for (const auto& [name, text] : given) {
        if (const Expected<void> read = readDrawnInstanceOption(options, name, text); !read)
            raiseValueError(read.error());
    }
    Instance instance;
    runInterruptibly([&](StopToken stop) { instance = drawnInstance(*options.n, options.model, *options.seed, stop); });
    return matricesOf(instance);
}

} // namespace

void defineDraw(py::module_& module)
{
    module.def("draw", &draw, py::arg("n"), py::arg("seed"), py::arg("model") = "uniform",
               R"(draw(n, seed, model="uniform") -> (men, women)

The instance that `stablematch-cli instance --n N --seed SEED --model MODEL` writes, that
`analyse --n N --seed SEED --model MODEL` analyses and that an experiment's row with this n,
seed and model ran: two n x n numpy int32 arrays of ranks from 1 (men[i, j] is the rank man
i + 1 gives woman j + 1). n is 1 to 10000, seed 0 to 2**64 - 1, model "uniform",
"mallows:PHI", "masterlist:P" or "euclidean:D". Raises ValueError with the console's message
for a value it refuses, and KeyboardInterrupt within a second of Ctrl+C.)");
}

} // namespace stablematch::python
