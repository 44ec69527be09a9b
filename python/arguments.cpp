#include "python/arguments.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <unistd.h>

namespace stablematch::python {

std::string pythonName(std::string_view name)
{
    std::string spelled(name);
    std::replace(spelled.begin(), spelled.end(), '-', '_');
    return spelled;
}

void raiseProblem(const Problem& problem, PyObject* type)
{
    std::string message = problem.message;
    for (const std::string_view option : std::array<std::string_view, 4>{"--model", "--dynamics", "--format", "--sizes"}) {
        if (message.starts_with(option))
            message.replace(0, option.size(), pythonName(option.substr(2)));
    }
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

void raiseReadError(const std::filesystem::path& path, const Problem& problem)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || ::access(path.c_str(), R_OK) != 0)
        raiseProblem(problem, PyExc_OSError);
    raiseProblem(problem);
}

} // namespace stablematch::python
