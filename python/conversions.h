#pragma once

#include "engine/instance.h"
#include "engine/problem.h"

#include <nlohmann/json.hpp>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace stablematch::python {

namespace py = pybind11;

// An instance as the module holds it, with the seed it was drawn from, if it was drawn.
struct HeldInstance {
    Instance instance;
    std::optional<std::uint64_t> seed;
};

// The men's and women's rank matrices as two read-only n × n numpy int16 arrays, ranks from 1,
// that view the instance's own memory: the arrays keep it alive, and instanceOf given them
// back takes it as it is, without a copy, with its seed.
[[nodiscard]] py::tuple matricesOf(Instance instance, std::optional<std::uint64_t> seed = std::nullopt);

// The instance the two matrices give, each anything numpy.asarray takes (arrays, nested
// lists), rows people and columns the other side, ranks from 1: the instance itself when they
// are the arrays matricesOf made of it, else a checked copy. Raises TypeError when they do
// not hold whole numbers and ValueError when they are not an instance (the sizes, a rank
// outside 1..n or repeated in a row), in the data file's words.
[[nodiscard]] std::shared_ptr<const HeldInstance> instanceOf(py::handle men, py::handle women);

// A Python exception of that type (PyExc_OSError, ...) with the message (see raiseProblem).
[[noreturn]] void raiseError(PyObject* type, const std::string& message);

// JSON as Python objects: objects as dicts, arrays as lists, null as None, except that every
// "matching" array becomes a numpy int32 array (the woman of man 1..n, 0 for single).
[[nodiscard]] py::object pythonOf(const nlohmann::json& json);

} // namespace stablematch::python
