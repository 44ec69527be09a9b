#include "datafile/instance_format.h"
#include "datafile/instance_names.h"
#include "engine/preference_tables.h"
#include "python/arguments.h"
#include "python/bindings.h"
#include "python/conversions.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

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

// One side's names as Python holds them: None for a side without names, else n texts, "" for
// a person without a name.
py::object namesObject(const std::vector<std::string>& names) { return names.empty() ? py::none() : py::object(py::cast(names)); }

// One side's names from Python (None, or n texts, "" for a person without a name), checked:
// ValueError naming the parameter for the wrong count or a name given twice.
std::vector<std::string> sideNames(py::handle given, int n, const std::string& parameter, const char* person)
{
    if (given.is_none())
        return {};
    const auto names = given.cast<std::vector<std::string>>();
    if (std::all_of(names.begin(), names.end(), [](const std::string& name) { return name.empty(); }))
        return {};
    if (names.size() != static_cast<std::size_t>(n))
        raiseProblem(Problem{parameter + " must hold " + std::to_string(n) + " names, one for each " + person
                             + " (\"\" for one without a name), or be None, not " + std::to_string(names.size()) + " names."});
    for (std::size_t at = 0; at < names.size(); ++at) {
        const auto earlier = std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(at), names[at]);
        if (!names[at].empty() && earlier != names.begin() + static_cast<std::ptrdiff_t>(at))
            raiseProblem(Problem{parameter + " gives '" + names[at] + "' twice; each " + person + " needs a name of their own."});
    }
    return names;
}

py::tuple readInstance(const std::filesystem::path& path, const std::optional<std::string>& format, bool names)
{
    formatOfFile(path, format);
    Expected<NamedInstance> named;
    {
        const py::gil_scoped_release released;
        named = loadNamedInstanceFile(path.string(), MaxHeadlessPeople);
    }
    if (!named)
        raiseReadError(path, named.error());
    PeopleNames people = std::move(named->names);
    py::tuple matrices = matricesOf(std::move(named->instance));
    if (!names)
        return matrices;
    py::dict both;
    both["men"] = namesObject(people.men);
    both["women"] = namesObject(people.women);
    return py::make_tuple(matrices[0], matrices[1], both);
}

void writeInstance(const std::filesystem::path& path, py::handle men, py::handle women, const std::optional<std::string>& format,
                   const std::string& source, py::handle names)
{
    const InstanceFormat chosen = formatOfFile(path, format);
    const std::shared_ptr<const HeldInstance> held = instanceOf(men, women);
    const int n = held->instance.n;
    PeopleNames people;
    if (!names.is_none()) {
        const auto given = names.cast<py::dict>();
        for (const auto& [key, value] : given) {
            const std::string side = py::str(key).cast<std::string>();
            if (side != "men" && side != "women")
                raiseProblem(Problem{"names has the key '" + side + "': give \"men\" and \"women\", each None or n names."});
        }
        people.men = sideNames(given.contains("men") ? py::object(given["men"]) : py::object(py::none()), n, "names[\"men\"]",
                               "man");
        people.women = sideNames(given.contains("women") ? py::object(given["women"]) : py::object(py::none()), n,
                                 "names[\"women\"]", "woman");
    }
    Expected<void> written;
    {
        const py::gil_scoped_release released;
        written = writeNamedInstanceFileAs(path, held->instance, people, chosen, source);
    }
    if (!written)
        raiseError(PyExc_OSError, written.error().message);
}

} // namespace

void defineInstanceFiles(py::module_& module)
{
    module.def("read_instance", &readInstance, py::arg("path"), py::arg("format") = py::none(), py::arg("names") = false,
               R"(read_instance(path: str | os.PathLike[str], format: str | None = None, names: bool = False) -> tuple

Reads an instance file as every stablematch-cli command's --file does, in the format its
extension names (.json json, .lists lists, anything else ranks); format, "ranks", "lists" or
"json", must be that one when given; n up to 30000. Returns the two rank matrices as read-only
numpy int16 arrays that view the instance (see draw); with names=True also the people's names
the file holds (as the window's instance editor writes them), as a dict {"men": ..., "women":
...}, each None for a side without names or n texts ("" for a person without a name). Raises
OSError when the file cannot be read and ValueError when what it holds is not an instance or
format does not match, with the console's message (file, line, value and what was
expected).)");
    module.def(
        "write_instance", &writeInstance, py::arg("path"), py::arg("men"), py::arg("women"), py::arg("format") = py::none(),
        py::arg("source") = "", py::arg("names") = py::none(),
        R"(write_instance(path: str | os.PathLike[str], men: ArrayLike, women: ArrayLike, format: str | None = None, source: str = "", names: dict | None = None) -> None

Writes the instance in the format the file's extension names (.json json, .lists lists,
anything else ranks), as read_instance and every reader reads it back; format must be that
one when given. The program's safe writer writes the file whole or not at all, and refuses a
name that is a link, a folder or a device. source goes into a json file's "source". names,
as read_instance gives them ({"men": ..., "women": ...}, each None or n texts, "" for a
person without a name, no name twice on a side), are written with the instance: in json as
"men_names" and "women_names", in ranks and lists as lines after the values, which every
reader of the ranks alone ignores. Raises ValueError for matrices that are not an instance,
names that do not fit it or a format that does not match, and OSError when the file cannot
be written.)");
}

} // namespace stablematch::python
