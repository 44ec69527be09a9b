#include "datafile/instance_format.h"
#include "engine/preference_tables.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace stablematch::python {

namespace {

// The format of the file with this name: its extension's, which a format given must match
// (formatForFile), as for the console's --format.
InstanceFormat formatOfFile(const std::filesystem::path& path, const std::optional<std::string>& name)
{
    std::optional<InstanceFormat> given;
    if (name) {
        const Expected<InstanceFormat> format = readInstanceFormat(*name);
        if (!format)
            raiseProblem(format.error());
        given = *format;
    }
    const Expected<InstanceFormat> format = formatForFile(path, given);
    if (!format)
        raiseProblem(format.error());
    return *format;
}

// The readers say what went wrong in one message; whether it was the file that could not be
// read (OSError) or what it holds (ValueError) is told by looking at the file again.
[[noreturn]] void raiseReadError(const std::filesystem::path& path, const Problem& problem)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || ::access(path.c_str(), R_OK) != 0)
        raiseError(PyExc_OSError, problem.message);
    raiseProblem(problem);
}

py::tuple readInstance(const std::filesystem::path& path, const std::optional<std::string>& format)
{
    const InstanceFormat chosen = formatOfFile(path, format);
    Expected<Instance> instance;
    {
        const py::gil_scoped_release released;
        instance = loadInstanceFile(path.string(), chosen, MaxHeadlessPeople);
    }
    if (!instance)
        raiseReadError(path, instance.error());
    return matricesOf(std::move(*instance));
}

void writeInstance(const std::filesystem::path& path, py::handle men, py::handle women, const std::optional<std::string>& format,
                   const std::string& source)
{
    const InstanceFormat chosen = formatOfFile(path, format);
    const std::shared_ptr<const HeldInstance> held = instanceOf(men, women);
    Expected<void> written;
    {
        const py::gil_scoped_release released;
        written = writeInstanceFileAs(path, held->instance, chosen, source);
    }
    if (!written)
        raiseError(PyExc_OSError, written.error().message);
}

} // namespace

void defineInstanceFiles(py::module_& module)
{
    module.def("read_instance", &readInstance, py::arg("path"), py::arg("format") = py::none(),
               R"(read_instance(path, format=None) -> (men, women)

Reads an instance file as every stablematch-cli command's --file does, in the format its
extension names (.json json, .lists lists, anything else ranks); format, "ranks", "lists" or
"json", must be that one when given; n up to 30000. Returns the two rank matrices as read-only
numpy int16 arrays that view the instance (see draw). Raises OSError when the file cannot be read and ValueError when what it holds is not
an instance or format does not match, with the console's message (file, line, value and what
was expected).)");
    module.def("write_instance", &writeInstance, py::arg("path"), py::arg("men"), py::arg("women"),
               py::arg("format") = py::none(), py::arg("source") = "",
               R"(write_instance(path, men, women, format=None, source="")

Writes the instance in the format the file's extension names (.json json, .lists lists,
anything else ranks), as read_instance and every reader reads it back; format must be that
one when given. The program's safe writer writes the file whole or not at all, and refuses a
name that is a link, a folder or a device. source goes into a json file's "source". Raises
ValueError for matrices that are not an instance or a format that does not match, and
OSError when the file cannot be written.)");
}

} // namespace stablematch::python
