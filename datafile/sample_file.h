#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stablematch {

inline constexpr std::string_view SampleFileName = "sample.txt";

// The 3 × 3 example: n, then the male and the female matrix, one row a line, one blank
// between values, every line ended by a carriage return and a line feed.
[[nodiscard]] std::string sampleFileText();

struct WriteResult {
    std::string error; // empty when the file was written

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// Writes the example to path, replacing any file there. The text goes to a temporary file
// beside it that then takes the name, so a failed write never leaves a half-written file
// and never touches an earlier one.
[[nodiscard]] WriteResult writeSampleText(const std::filesystem::path& path);

} // namespace stablematch
