#pragma once

#include <filesystem>

namespace stablematch {

class RunHost;

// The Sample File button: explains the file in a message box, then, once the box is closed,
// writes "sample.txt" into folder (the current one by default). A file that cannot be written
// is reported instead of the box when that is known beforehand (a folder or a device in the
// way, a folder that cannot be written), and after it otherwise; any earlier file is left as
// it was. Returns whether the file was written.
bool writeSampleFile(RunHost& host, const std::filesystem::path& folder = ".");

} // namespace stablematch
