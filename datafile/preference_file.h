#pragma once

#include "datafile/text_after_values.h"
#include "engine/instance.h"
#include "engine/problem.h"

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// Reads and checks the data file with this name (a name without a folder is looked up in
// the current folder). The file holds whole numbers in decimal: n from 1 to largestN (the
// window's run passes MaxPeople, the console commands MaxHeadlessPeople), then
// n × n ranks for the men and n × n for the women, each row holding each rank 1..n once.
// Values are separated by blanks, tabs, line ends (a line feed, a carriage return, or both)
// or a comma with optional blanks around it; after the last value needed only the blanks
// that follow it (looking for a comma) are read, nothing beyond. A UTF-8 byte-order mark is
// skipped; UTF-16 and UTF-32 text is refused by name. On any problem the message names the
// file, the value's number, its line and what was expected, quoting the value as written.
// The tables grow with the values read, so that a short file claiming a large n is refused
// without the memory that n would take.
[[nodiscard]] Expected<Instance> loadPreferenceFile(const std::string& name, int largestN = MaxPeople);

// The same, and the text the file holds after the last value, up to largestNamesBytes(n)
// bytes: where the names of its people are (instance_names.h).
[[nodiscard]] Expected<InstanceWithRest> loadPreferenceFileWithRest(const std::string& name, int largestN);

// The same reading and checks on text already in memory; name is used in messages only.
[[nodiscard]] Expected<Instance> readPreferenceText(std::string_view text, const std::string& name, int largestN = MaxPeople);

} // namespace stablematch
