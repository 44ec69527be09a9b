#include "datafile/sample_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

WriteResult failure(const std::filesystem::path& path, int error)
{
    std::error_code ignored;
    const auto folder = std::filesystem::absolute(path, ignored).parent_path();
    const std::string name = path.filename().string();
    return {"Cannot write " + name + " in " + folder.string() + ": " + std::strerror(error) + ". Any earlier "
            + name + " there is unchanged."};
}

} // namespace

WriteResult writeSampleText(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(path, errno);

    // mkstemp creates the file for its owner only; give it the usual permissions instead.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    const bool written = writeAll(fd, sampleFileText());
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return failure(path, written ? errno : writeError);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(path, error);
    }
    return {};
}

} // namespace stablematch
