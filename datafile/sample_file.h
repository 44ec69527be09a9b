#pragma once

#include "engine/problem.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace stablematch {

inline constexpr std::string_view SampleFileName = "sample.txt";

// The 3 × 3 example: n, then the male and the female matrix, one row a line, one blank
// between values, every line ended by a carriage return and a line feed.
[[nodiscard]] std::string sampleFileText();

// Writes the example to path, replacing any regular file there, through the safe writer
// (safe_file.h): a failed write never leaves a half-written file and never touches an earlier one.
[[nodiscard]] Expected<void> writeSampleText(const std::filesystem::path& path);

} // namespace stablematch
