#pragma once

#include "engine/problem.h"
#include "engine/setting.h"

#include <pybind11/pybind11.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace stablematch::python {

namespace py = pybind11;

// How the module spells a setting: its parameter's name ("max-swaps" is max_swaps).
[[nodiscard]] std::string pythonName(std::string_view name);

// The one way a refusal reaches Python: the library's Problem raised as ValueError, or as the
// type given (OSError for a file that cannot be read or written, MemoryError for an experiment
// that would not fit). Its message names the parameter: the module gives every check the
// parameter's name as the setting's spelling, and the readers that name the console's option
// ("--model", "--dynamics", "--format") have it replaced by the parameter's name here.
[[noreturn]] void raiseProblem(const Problem& problem, PyObject* type = PyExc_ValueError);

// A reader's refusal of the file at path: OSError when the file could not be read, ValueError
// when what it holds was refused. The readers say what went wrong in one message; which of
// the two it was is told by looking at the file again.
[[noreturn]] void raiseReadError(const std::filesystem::path& path, const Problem& problem);

// The library's answer, or its problem raised.
template <class Value>
Value taken(Expected<Value> value, PyObject* type = PyExc_ValueError)
{
    if (!value)
        raiseProblem(value.error(), type);
    return std::move(*value);
}
inline void taken(const Expected<void>& value, PyObject* type = PyExc_ValueError)
{
    if (!value)
        raiseProblem(value.error(), type);
}

// A Python int of any size as a value of the setting, or ValueError with the setting's own
// refusal naming the parameter ("cap must be a whole number of 1 or more, not 0.").
template <class Number>
Number wholeIn(const py::int_& value, const WholeSetting<Number>& setting)
{
    const py::int_ lowest(setting.lowest);
    if (value >= lowest && value <= py::int_(setting.highest))
        return value.cast<Number>();
    raiseProblem(Problem{
        setting.refusal(pythonName(setting.name), py::str(static_cast<py::handle>(value)).cast<std::string>(), value < lowest)});
}

} // namespace stablematch::python
