#pragma once

#include <filesystem>

namespace stablematch {

class RunHost;

// The Sample File button: explains the file in a message box, then, once the box is closed,
// writes "sample.txt" into folder (the current one by default). A failure is reported to
// the host and leaves any earlier file as it was. Returns whether the file was written.
bool writeSampleFile(RunHost& host, const std::filesystem::path& folder = ".");

} // namespace stablematch
