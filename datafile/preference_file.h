#pragma once

#include "engine/instance.h"

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// An instance as a data file holds it.
using PreferenceData = Instance;

struct LoadResult {
    PreferenceData data;
    std::string error; // empty when data holds a valid instance

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// Reads and checks the data file with this name (a name without a folder is looked up in
// the current folder). The file holds whole numbers in decimal: n from 1 to 119, then n × n
// ranks for the men and n × n for the women, each row holding each rank 1..n once. Values
// are separated by blanks, tabs, line ends (with or without carriage return) or a comma
// with optional blanks around it; anything after the last value needed is never read. On
// any problem the result's error names the file, the value's number, its line and what was
// expected.
[[nodiscard]] LoadResult loadPreferenceFile(const std::string& name);

// The same reading and checks on text already in memory; name is used in messages only.
[[nodiscard]] LoadResult readPreferenceText(std::string_view text, const std::string& name);


} // namespace stablematch
