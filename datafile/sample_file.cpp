#include "datafile/sample_file.h"

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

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

SampleFileContent sampleFileContent(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? SampleFileContent::Nothing : SampleFileContent::Other;
    if (!S_ISREG(info.st_mode))
        return SampleFileContent::Other;
    const std::string sample = sampleFileText();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return SampleFileContent::Other;          // unreadable: replacing it should not go unasked
    std::string content(sample.size() + 1, '\0'); // one more: a longer file differs
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content == sample ? SampleFileContent::Sample : SampleFileContent::Other;
}

} // namespace stablematch
