#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stablematch {

// A ready-made instance installed with the program: a data file, what it shows and what to
// try with it.
struct ExampleFile {
    std::string file; // the data file's name in the examples folder
    std::string title;
    std::string shows; // one sentence: what the instance shows
    std::string hint;  // what to try
    int maxSwaps = 0;  // a swap limit that shows it
};

// The examples, in the order a course would take them.
[[nodiscard]] const std::vector<ExampleFile>& exampleFiles();

// Where the examples are looked for, first to last: beside the program as installed
// (../share/stablematch/examples from its folder), the folder it was configured to install
// them in, and the source tree it was built from.
[[nodiscard]] std::vector<std::filesystem::path> exampleFolderCandidates(const std::filesystem::path& programFolder);

// The first of the folders that holds every example file, if any does.
[[nodiscard]] std::optional<std::filesystem::path> findExampleFolder(const std::vector<std::filesystem::path>& candidates);

} // namespace stablematch
