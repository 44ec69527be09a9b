#pragma once

#include "datafile/instance_names.h"
#include "window_model/grid_cells.h"

#include <QString>

#include <string>
#include <vector>

namespace stablematch {

// The matching grid in words, for its tooltips, a screen reader and the pictures it saves.
// People are written "3", or "3 (Al)" when they have a name, the name shown as written.

// What the grid shows: its size, the matching, and whether it is stable.
[[nodiscard]] QString describeGrid(const GridCells& cells, const PeopleNames& names);
// One cell: the man and the woman, the rank each gives the other, and whether they are
// matched or a blocking pair. Expects 1 ≤ man, woman ≤ n.
[[nodiscard]] QString describeGridCell(const GridCells& cells, const PeopleNames& names, int man, int woman);
// A person as the descriptions write them: "3", or "3 (Al)" with the whole name.
[[nodiscard]] QString describedPerson(const std::vector<std::string>& side, int person);
// A row heading (a man) or a column heading (a woman), with the whole name: "Man 3 (Adam)".
[[nodiscard]] QString describeGridHeading(const PeopleNames& names, bool woman, int person);

} // namespace stablematch
