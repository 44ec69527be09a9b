#pragma once

#include "engine/instance.h"
#include "engine/problem.h"

#include <string>
#include <string_view>

namespace stablematch {

// A matching in a text file, for the dynamics to start from (analyse --start FILE): the
// woman of man 1, man 2, ..., man n, as whole numbers from 0 (single) to n, separated by
// spaces, commas or line breaks; a '#' starts a comment that runs to the end of its line,
// and square brackets are skipped, so that the matching of a JSON report can be pasted as
// it is ("[2, 1, 3]"). No woman may be named twice.
//
//   # Knuth's three couples
//   1 2 3

// The matching the text holds for an instance of n people a side. Messages start with name
// (the file's) and say what to write instead.
[[nodiscard]] Expected<Matching> readMatchingText(std::string_view text, std::string_view name, int n);

// The matching in the file with this name (see readMatchingText); a file that cannot be read
// is refused as instance files are.
[[nodiscard]] Expected<Matching> loadMatchingFile(const std::string& name, int n);

} // namespace stablematch
