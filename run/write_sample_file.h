#pragma once

#include <filesystem>

namespace stablematch {

class RunHost;

// What Sample File does with a sample.txt that holds something other than the sample.
enum class OtherSampleFile {
    Replace, // replaced without a word
    Ask,     // replaced only when the host's OK/Cancel question is answered with OK
};

// The Sample File button: explains the file in a message box, then, once the box is closed,
// writes "sample.txt" into folder (the current one by default). A file that cannot be written
// is reported instead of the box when that is known beforehand (a folder or a device in the
// way, a folder that cannot be written), and after it otherwise; any earlier file is left as
// it was. With OtherSampleFile::Ask, an existing sample.txt whose content is not the sample's
// is replaced only after the host's question is answered with OK (before the explanation;
// Cancel writes nothing and shows nothing more); one that already holds the sample is
// written again without a question. Returns whether the file was written.
bool writeSampleFile(RunHost& host, const std::filesystem::path& folder = ".", OtherSampleFile other = OtherSampleFile::Replace);

} // namespace stablematch
