#include "datafile/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {

Expected<OpenDataFile> OpenDataFile::open(const std::string& name, std::string_view checkTheName)
{
    // Non-blocking, so that a name that turns out to be a FIFO cannot hang the program.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            std::error_code ignored;
            return fail("Cannot find the data file '" + name + "' in " + std::filesystem::current_path(ignored).string() + ". "
                        + std::string(checkTheName));
        }
        return fail("Cannot open the data file '" + name + "': " + std::strerror(error) + ".");
    }
    OpenDataFile file(fd, 0);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return fail(S_ISDIR(info.st_mode) ? "'" + name + "' is a folder, not a data file."
                                          : "'" + name + "' is not a regular file, so it cannot be a data file.");
    file.m_size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

OpenDataFile::OpenDataFile(OpenDataFile&& other) noexcept : m_fd(other.m_fd), m_size(other.m_size) { other.m_fd = -1; }

OpenDataFile::~OpenDataFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Expected<OpenDataFile> openDataFileWithin(const std::string& name, std::size_t maxBytes, std::string_view limit)
{
    Expected<OpenDataFile> file = OpenDataFile::open(name, "Check the name.");
    if (file && file->size() > maxBytes)
        return fail("'" + name + "' holds " + std::to_string(file->size()) + " bytes, more than the " + std::to_string(maxBytes)
                    + " bytes " + std::string(limit) + ".");
    return file;
}

Problem grewBeyond(const std::string& name, std::size_t maxBytes, std::string_view limit)
{
    return {"'" + name + "' holds more than the " + std::to_string(maxBytes) + " bytes " + std::string(limit) + "."};
}

Problem cannotRead(const std::string& name, int error)
{
    return {"Cannot read the data file '" + name + "': " + std::strerror(error) + "."};
}

Expected<std::string> readTextFile(const std::string& name, std::size_t maxBytes, std::string_view limit)
{
    const Expected<OpenDataFile> file = openDataFileWithin(name, maxBytes, limit);
    if (!file)
        return std::unexpected(file.error());
    std::string text;
    text.reserve(static_cast<std::size_t>(file->size()));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file->descriptor(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::unexpected(cannotRead(name, errno));
        if (got == 0)
            return text;
        if (text.size() + static_cast<std::size_t>(got) > maxBytes)
            return std::unexpected(grewBeyond(name, maxBytes, limit));
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace stablematch
