#pragma once

#include "engine/instance.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace stablematch {

// The most bytes a person's name is given in a file, and the most bytes read after the values
// of a ranks or lists file of n people, where their names are (instance_names.h): a name a
// line for each of the 2n people and room for the headings. A json file may hold as much
// besides its values (largestInstanceFileBytes).
inline constexpr std::size_t LargestNameBytes = std::size_t{1} << 16;
[[nodiscard]] constexpr std::size_t largestNamesBytes(int n)
{
    return 2 * static_cast<std::size_t>(n) * LargestNameBytes + (std::size_t{1} << 20);
}

// The text that a ranks or lists file holds after its last value, read up to a bound.
struct TextAfterValues {
    std::string text;
    std::int64_t firstLine = 1; // the line of the file that text starts on
    bool cut = false;           // the file goes on after text: it was longer than the bound
};

// An instance read from a ranks or lists file, and the text after its values.
struct InstanceWithRest {
    Instance instance;
    TextAfterValues rest;
};

} // namespace stablematch
