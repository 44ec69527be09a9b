#include "datafile/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {

namespace {

std::string folderOf(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).parent_path().string();
}

std::unexpected<Problem> cannotWrite(const std::filesystem::path& path, const std::string& reason)
{
    const std::string name = path.filename().string();
    return fail("Cannot write " + name + " in " + folderOf(path) + ": " + reason + ". Any earlier " + name
                + " there is unchanged.");
}

// The permissions the file gets: those of the file it replaces, or the usual ones for a new file.
mode_t modeFor(const struct stat* existing)
{
    if (existing != nullptr)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

Expected<void> checkWritableTarget(const std::filesystem::path& path)
{
    if (path.empty() || !path.has_filename())
        return fail("The file name '" + path.string() + "' names no file. Give a file name.");
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return cannotWrite(path, std::strerror(errno));
    }
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISLNK(info.st_mode))
        return cannotWrite(path, "it is a symbolic link, and the program never writes through one; give the name of "
                                 "the file it points to");
    if (S_ISDIR(info.st_mode))
        return cannotWrite(path, std::strerror(EISDIR));
    return cannotWrite(path, "it is a device, pipe or socket, not a regular file; choose another name");
}

SafeFile::SafeFile(std::filesystem::path path, std::filesystem::path temporary, int fd)
    : m_path(std::move(path)), m_temporary(std::move(temporary)), m_fd(fd)
{
}

SafeFile::SafeFile(SafeFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::move(other.m_temporary)), m_fd(other.m_fd),
      m_committed(other.m_committed), m_error(std::move(other.m_error))
{
    other.m_fd = -1;
    other.m_committed = true; // the moved-from object owns no temporary file any more
}

SafeFile::~SafeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_temporary.c_str());
}

Expected<SafeFile> SafeFile::open(const std::filesystem::path& path)
{
    if (auto target = checkWritableTarget(path); !target)
        return std::unexpected(target.error());
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;

    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return cannotWrite(path, std::strerror(errno));
    // mkstemp creates the file for its owner only.
    ::fchmod(fd, modeFor(replacing ? &existing : nullptr));
    return SafeFile(path, temporary, fd);
}

std::unexpected<Problem> SafeFile::failure(int error)
{
    if (m_error.empty())
        m_error = cannotWrite(m_path, std::strerror(error)).error().message;
    return fail(m_error);
}

Expected<void> SafeFile::write(std::string_view text)
{
    if (!m_error.empty())
        return fail(m_error);
    if (m_fd < 0)
        return failure(EBADF);
    while (!text.empty()) {
        const ssize_t written = ::write(m_fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failure(written < 0 ? errno : ENOSPC);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

Expected<void> SafeFile::commit()
{
    if (!m_error.empty())
        return fail(m_error);
    if (m_fd < 0)
        return failure(EBADF);
    const int fd = m_fd;
    m_fd = -1;
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (::close(fd) != 0)
        return failure(errno);
    // The target may have changed since open: check again right before taking its name.
    if (auto target = checkWritableTarget(m_path); !target) {
        m_error = target.error().message;
        return std::unexpected(target.error());
    }
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return failure(errno);
    m_committed = true;
    return {};
}

Expected<void> writeFileSafely(const std::filesystem::path& path, std::string_view content)
{
    Expected<SafeFile> file = SafeFile::open(path);
    if (!file)
        return std::unexpected(file.error());
    if (auto written = file->write(content); !written)
        return written;
    return file->commit();
}

} // namespace stablematch
