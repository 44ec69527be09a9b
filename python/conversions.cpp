#include "python/conversions.h"

#include "python/arguments.h"

#include "datafile/instance_check.h"
#include "engine/preference_tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace stablematch::python {

namespace {

// The capsule that keeps an instance alive for the arrays that view it.
constexpr const char* HeldInstanceName = "stablematch.Instance";

py::array_t<Rank> matrixView(int size, const RankMatrix& values, const py::capsule& owner)
{
    const py::ssize_t n = size;
    constexpr auto rank = static_cast<py::ssize_t>(sizeof(Rank));
    py::array_t<Rank> array({n, n}, {n * rank, rank}, values.data(), owner);
    array.attr("setflags")(py::arg("write") = false);
    return array;
}

// The instance an array of matricesOf views, with the data it views; nothing for any other.
const Instance* heldBy(py::handle object, const Rank* (*side)(const Instance&))
{
    if (!py::isinstance<py::array>(object))
        return nullptr;
    const auto array = py::reinterpret_borrow<py::array>(object);
    const py::handle base = array.base();
    if (!base || !py::isinstance<py::capsule>(base))
        return nullptr;
    const auto capsule = py::reinterpret_borrow<py::capsule>(base);
    if (capsule.name() == nullptr || std::string_view(capsule.name()) != HeldInstanceName)
        return nullptr;
    const Instance* held = &capsule.get_pointer<std::shared_ptr<const HeldInstance>>()->get()->instance;
    const bool whole = array.ndim() == 2 && array.shape(0) == held->n && array.shape(1) == held->n
                       && array.dtype().is(py::dtype::of<Rank>()) && array.data() == side(*held)
                       && array.strides(1) == static_cast<py::ssize_t>(sizeof(Rank))
                       && array.strides(0) == held->n * static_cast<py::ssize_t>(sizeof(Rank));
    return whole ? held : nullptr;
}

py::array_t<int> vectorArray(const std::vector<int>& values)
{
    py::array_t<int> array(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// The object as a numpy array of whole numbers with two dimensions.
py::array rankArray(py::handle object, const char* side)
{
    const py::array array = py::module_::import("numpy").attr("asarray")(object);
    const char kind = array.dtype().kind();
    if (kind != 'i' && kind != 'u')
        throw py::type_error(std::string(side) + " must hold whole numbers (ranks from 1), not values of type "
                             + py::str(array.dtype()).cast<std::string>() + ".");
    if (array.ndim() != 2)
        throw py::value_error(std::string(side) + " must be an n x n matrix of ranks, not an array of "
                              + std::to_string(array.ndim()) + " dimensions.");
    return array;
}

// One side's ranks read as Whole, row by row (copied only when not so already), checked.
template <class Whole>
Expected<RankMatrix> ranksAs(const py::array& array, int n, const char* side)
{
    using Matrix = py::array_t<Whole, py::array::c_style | py::array::forcecast>;
    const Matrix values = Matrix::ensure(array);
    return rankMatrixFrom(std::span<const Whole>(values.data(), static_cast<std::size_t>(values.size())), n, side);
}

// One side's ranks read in the array's own type of whole numbers, so that every rank is
// compared and quoted as given.
RankMatrix ranksOf(const py::array& array, int n, const char* side)
{
    const bool isUnsigned = array.dtype().kind() == 'u';
    Expected<RankMatrix> ranks;
    switch (array.dtype().itemsize()) {
    case 1:
        ranks = isUnsigned ? ranksAs<std::uint8_t>(array, n, side) : ranksAs<std::int8_t>(array, n, side);
        break;
    case 2:
        ranks = isUnsigned ? ranksAs<std::uint16_t>(array, n, side) : ranksAs<std::int16_t>(array, n, side);
        break;
    case 4:
        ranks = isUnsigned ? ranksAs<std::uint32_t>(array, n, side) : ranksAs<std::int32_t>(array, n, side);
        break;
    default:
        ranks = isUnsigned ? ranksAs<std::uint64_t>(array, n, side) : ranksAs<std::int64_t>(array, n, side);
        break;
    }
    if (!ranks)
        raiseProblem(ranks.error());
    return std::move(*ranks);
}

} // namespace

py::tuple matricesOf(Instance instance, std::optional<std::uint64_t> seed)
{
    auto held = std::make_shared<const HeldInstance>(HeldInstance{std::move(instance), seed});
    const py::capsule owner(new std::shared_ptr<const HeldInstance>(held), HeldInstanceName, [](PyObject* capsule) {
        delete static_cast<std::shared_ptr<const HeldInstance>*>(PyCapsule_GetPointer(capsule, HeldInstanceName));
    });
    const Instance& kept = held->instance;
    return py::make_tuple(matrixView(kept.n, kept.male, owner), matrixView(kept.n, kept.female, owner));
}

std::shared_ptr<const HeldInstance> instanceOf(py::handle men, py::handle women)
{
    const Instance* menHeld = heldBy(men, [](const Instance& i) { return i.male.data(); });
    if (menHeld != nullptr && menHeld == heldBy(women, [](const Instance& i) { return i.female.data(); })) {
        const auto capsule = py::reinterpret_borrow<py::capsule>(py::reinterpret_borrow<py::array>(men).base());
        return *capsule.get_pointer<std::shared_ptr<const HeldInstance>>();
    }
    const py::array menArray = rankArray(men, "men");
    const py::array womenArray = rankArray(women, "women");
    const auto n = menArray.shape(0);
    if (menArray.shape(1) != n || womenArray.shape(0) != n || womenArray.shape(1) != n)
        throw py::value_error("men and women must both be n x n matrices of ranks, not " + std::to_string(menArray.shape(0))
                              + " x " + std::to_string(menArray.shape(1)) + " and " + std::to_string(womenArray.shape(0)) + " x "
                              + std::to_string(womenArray.shape(1)) + ".");
    RankRows rows;
    rows.n = static_cast<int>(std::min<py::ssize_t>(n, std::numeric_limits<int>::max()));
    // The size first, so that an array too large is refused before it is read.
    if (rows.n < 1 || rows.n > MaxHeadlessPeople)
        raiseProblem(instanceFromRanks(rows, MaxHeadlessPeople).error());
    RankMatrix male = ranksOf(menArray, rows.n, "male");
    RankMatrix female = ranksOf(womenArray, rows.n, "female");
    return std::make_shared<const HeldInstance>(HeldInstance{Instance{rows.n, std::move(male), std::move(female)}, std::nullopt});
}

void raiseError(PyObject* type, const std::string& message) { raiseProblem(Problem{message}, type); }

py::object pythonOf(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null:
        return py::none();
    case nlohmann::json::value_t::boolean:
        return py::bool_(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return py::int_(json.get<long long>());
    case nlohmann::json::value_t::number_unsigned:
        return py::int_(json.get<unsigned long long>());
    case nlohmann::json::value_t::number_float:
        return py::float_(json.get<double>());
    case nlohmann::json::value_t::string:
        return py::str(json.get<std::string>());
    case nlohmann::json::value_t::array: {
        py::list list;
        for (const nlohmann::json& item : json)
            list.append(pythonOf(item));
        return list;
    }
    case nlohmann::json::value_t::object: {
        py::dict dict;
        for (const auto& [key, value] : json.items()) {
            if (key == "matching" && value.is_array())
                dict[py::str(key)] = vectorArray(value.get<std::vector<int>>());
            else
                dict[py::str(key)] = pythonOf(value);
        }
        return dict;
    }
    default:
        throw py::type_error("JSON of an unexpected type.");
    }
}

} // namespace stablematch::python
