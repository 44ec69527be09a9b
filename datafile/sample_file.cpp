#include "datafile/sample_file.h"

#include "datafile/safe_file.h"

namespace stablematch {

std::string sampleFileText()
{
    return "3\r\n"
           "2 3 1\r\n"
           "1 2 3\r\n"
           "3 2 1\r\n"
           "1 3 2\r\n"
           "2 3 1\r\n"
           "1 2 3\r\n";
}

Expected<void> writeSampleText(const std::filesystem::path& path) { return writeFileSafely(path, sampleFileText()); }

} // namespace stablematch
