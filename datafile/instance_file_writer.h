#pragma once

#include "datafile/text_pieces.h"
#include "engine/instance.h"
#include "engine/problem.h"

#include <filesystem>
#include <string>

namespace stablematch {

// The instance as a data file, laid out as sample.txt is: n, then the men's rows and the
// women's rows, one row a line, one blank between values, every line ended by a carriage
// return and a line feed (so that Notepad shows it as it should). loadPreferenceFile reads
// it back as the same instance. Expects n >= 1 and both matrices of n × n values.
[[nodiscard]] std::string instanceFileText(const Instance& instance);
// The same text in pieces (see TextPieces).
void writeInstanceFileText(const Instance& instance, TextPieces& pieces);

// Writes instanceFileText to path through the safe writer (safe_file.h).
[[nodiscard]] Expected<void> writeInstanceFile(const std::filesystem::path& path, const Instance& instance);

} // namespace stablematch
