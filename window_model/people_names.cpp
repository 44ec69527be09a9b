#include "window_model/people_names.h"

#include <algorithm>
#include <cstddef>

namespace stablematch {

namespace {

// A name with bytes beyond ASCII, between the first strong isolate and the pop directional
// isolate; an ASCII name cannot change the direction of text and stays as it is. The isolates
// the name itself opens (U+2066 to U+2068) are closed, and the ones it closes without opening
// are given an opening first, so that the last closing isolate matches the first.
std::string isolated(const std::string& name)
{
    if (std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return name;
    int open = 0;
    int unopened = 0;
    for (std::size_t at = 0; at + 2 < name.size(); ++at) {
        if (name[at] != '\xe2' || name[at + 1] != '\x81')
            continue;
        const char last = name[at + 2];
        if (last == '\xa6' || last == '\xa7' || last == '\xa8')
            ++open;
        else if (last == '\xa9' && open > 0)
            --open;
        else if (last == '\xa9')
            ++unopened;
    }
    std::string text = "\u2068";
    for (int i = 0; i < unopened; ++i)
        text += "\u2066";
    text += name;
    for (int i = 0; i < open; ++i)
        text += "\u2069";
    return text + "\u2069";
}

// The name cut after longest - 1 characters (UTF-8 sequences counted as one) with "…" added,
// when it has more than longest; otherwise as it is.
std::string shortened(const std::string& name, std::size_t longest)
{
    const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; };
    if (static_cast<std::size_t>(std::ranges::count_if(name, starts)) <= longest)
        return name;
    std::size_t kept = 0;
    std::size_t end = 0;
    for (; end < name.size(); ++end) {
        if (starts(name[end]) && kept++ == longest - 1)
            break;
    }
    return name.substr(0, end) + "\u2026";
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
    return name.empty() ? std::to_string(person)
                        : std::to_string(person) + " (" + isolated(shortened(name, LongestNameInSentence)) + ")";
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
