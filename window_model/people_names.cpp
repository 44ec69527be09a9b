#include "window_model/people_names.h"

#include <algorithm>
#include <cstddef>

namespace stablematch {

namespace {

// A name with bytes beyond ASCII, between the first strong isolate and the pop directional
// isolate; an ASCII name cannot change the direction of text and stays as it is.
std::string isolated(const std::string& name)
{
    if (std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return name;
    return "\u2068" + name + "\u2069";
}

} // namespace

const std::string& nameOf(const std::vector<std::string>& side, int person)
{
    static const std::string none;
    const auto at = static_cast<std::size_t>(person - 1);
    return person >= 1 && at < side.size() ? side[at] : none;
}

bool anyNamed(const std::vector<std::string>& side)
{
    return std::ranges::any_of(side, [](const std::string& name) { return !name.empty(); });
}

std::string personInSentence(const std::vector<std::string>& side, int person)
{
    const std::string& name = nameOf(side, person);
    return name.empty() ? std::to_string(person) : std::to_string(person) + " (" + isolated(name) + ")";
}

std::string personHeading(const std::vector<std::string>& side, int person)
{
    const std::string& name = nameOf(side, person);
    return name.empty() ? std::to_string(person) : std::to_string(person) + " " + isolated(name);
}

std::vector<std::string> namedPeople(const std::vector<std::string>& side)
{
    std::vector<std::string> people;
    for (int person = 1; person <= static_cast<int>(side.size()); ++person)
        if (!nameOf(side, person).empty())
            people.push_back(personHeading(side, person));
    return people;
}

} // namespace stablematch
