#include "datafile/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {

namespace {

// Longer names are cut for the temporary file, so that any name the system allows works.
constexpr std::size_t LongestStem = 200;
// The random letters after ".tmp".
constexpr std::size_t SuffixLength = 6;

// The name the working folder had, when it was removed while the program stood in it (the
// system then cannot tell the current folder); nothing while it exists.
std::optional<std::string> removedWorkingFolder()
{
    std::error_code error;
    static_cast<void>(std::filesystem::current_path(error));
    if (error != std::errc::no_such_file_or_directory)
        return std::nullopt;
    std::error_code unreadable;
    std::string name = std::filesystem::read_symlink("/proc/self/cwd", unreadable).string();
    constexpr std::string_view Deleted = " (deleted)";
    if (name.ends_with(Deleted))
        name.resize(name.size() - Deleted.size());
    return name;
}

std::string cannotWriteMessage(const std::filesystem::path& path, const std::string& reason)
{
    const std::string name = path.filename().string();
    if (path.is_relative()) {
        if (const std::optional<std::string> removed = removedWorkingFolder())
            return "Cannot write " + name + ": the working folder " + (removed->empty() ? "" : *removed + " ")
                   + "was removed. Change to a folder that exists and try again.";
    }
    return "Cannot write " + name + " in " + folderNameOf(path) + ": " + reason + ". Any earlier " + name
           + " there is unchanged.";
}

std::unexpected<Problem> cannotWrite(const std::filesystem::path& path, const std::string& reason)
{
    return fail(cannotWriteMessage(path, reason));
}

// The system's reason with what the user can do about it, for the errors a user can mend.
std::string reasonOf(int error)
{
    std::string reason = std::strerror(error);
    switch (error) {
    case EACCES:
    case EPERM:
        return reason + " (the folder does not let you add files; choose another folder)";
    case ENOENT:
        return reason + " (the folder is not there; create it or choose another)";
    case ENOSPC:
    case EDQUOT:
        return reason + " (free some space there, or choose a folder on another disk)";
    case EROFS:
        return reason + " (nothing on it can be written; choose a name on another one)";
    case ENAMETOOLONG:
        return reason + " (choose a shorter name)";
    case EISDIR:
        return reason + " (give the name of a file, not of a folder)";
    default:
        return reason;
    }
}

// Creates ".NAME.tmpXXXXXX" beside path, new, with the given permissions less the umask.
int createTemporary(const std::filesystem::path& path, mode_t mode, std::filesystem::path& temporary)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string stem = path.filename().string().substr(0, LongestStem);
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (std::size_t i = 0; i < SuffixLength; ++i)
            suffix.push_back(Letters[random() % (sizeof Letters - 1)]);
        temporary = folder / ("." + stem + ".tmp" + suffix);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string folderNameOf(const std::filesystem::path& path)
{
    std::error_code unknown;
    const std::filesystem::path absolute = std::filesystem::absolute(path, unknown);
    if (!unknown)
        return absolute.lexically_normal().parent_path().string();
    const std::optional<std::string> removed = removedWorkingFolder();
    const std::string folder =
        (removed ? std::filesystem::path(*removed) / path : path).lexically_normal().parent_path().string();
    return folder.empty() ? "." : folder;
}

Expected<void> checkWritableTarget(const std::filesystem::path& path)
{
    if (path.empty() || !path.has_filename())
        return fail("The file name '" + path.string() + "' names no file. Give a file name.");
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return cannotWrite(path, reasonOf(errno));
    }
    if (S_ISLNK(info.st_mode))
        return cannotWrite(path, "it is a symbolic link, and the program never writes through one; give the name of "
                                 "the file it points to");
    if (S_ISDIR(info.st_mode))
        return cannotWrite(path, reasonOf(EISDIR));
    if (!S_ISREG(info.st_mode))
        return cannotWrite(path, "it is a device, pipe or socket, not a regular file; choose another name");
    if (::access(path.c_str(), W_OK) != 0) {
        // Only a refusal by the file's permissions is about the file; a read-only file system
        // refuses every file on it, whatever their permissions say.
        const int error = errno;
        if (error != EACCES)
            return cannotWrite(path, reasonOf(error));
        return cannotWrite(path, std::string(std::strerror(error)) + " (the file is read-only for you; choose another name)");
    }
    return {};
}

SafeFile::SafeFile(std::filesystem::path path, std::filesystem::path temporary, int fd, int lockFd, IfCommitFails ifCommitFails)
    : m_path(std::move(path)), m_temporary(std::move(temporary)), m_fd(fd), m_lockFd(lockFd), m_ifCommitFails(ifCommitFails)
{
}

SafeFile::SafeFile(SafeFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::move(other.m_temporary)), m_fd(other.m_fd), m_lockFd(other.m_lockFd),
      m_ifCommitFails(other.m_ifCommitFails), m_committed(other.m_committed), m_kept(other.m_kept),
      m_error(std::move(other.m_error))
{
    other.m_fd = -1;
    other.m_lockFd = -1;
    other.m_committed = true; // the moved-from object owns no temporary file any more
}

SafeFile::~SafeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_temporary.c_str());
    // Only now, with the file gone (or kept for the user), may a later run take it.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

Expected<SafeFile> SafeFile::open(const std::filesystem::path& path, IfCommitFails ifCommitFails)
{
    if (auto target = checkWritableTarget(path); !target)
        return std::unexpected(target.error());
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;

    std::filesystem::path temporary;
    const int fd = createTemporary(path, replacing ? (existing.st_mode & 07777) : 0666, temporary);
    if (fd < 0)
        return cannotWrite(path, reasonOf(errno));
    // A replaced file keeps its permissions exactly, whatever the umask took from them.
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return cannotWrite(path, reasonOf(error));
    }
    // The lock is held through a descriptor of its own, so that it outlasts the closing of fd
    // in commit until the file has its name. Blocking: only a reader's momentary shared lock
    // (isBeingWritten) can be in the way. A file system without locks still gets its file.
    const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    while (lockFd >= 0 && ::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    return SafeFile(path, temporary, fd, lockFd, ifCommitFails);
}

std::unexpected<Problem> SafeFile::failure(int error)
{
    if (m_error.empty())
        m_error = cannotWriteMessage(m_path, reasonOf(error));
    return fail(m_error);
}

std::unexpected<Problem> SafeFile::commitFailed(std::string message)
{
    if (m_ifCommitFails == IfCommitFails::Keep) {
        m_committed = true; // keep the temporary file: it holds the work
        struct stat folder {};
        m_kept = ::access(m_temporary.c_str(), F_OK) == 0;
        if (m_kept)
            message += " What was written is kept in " + m_temporary.string() + ".";
        else if (::stat(folderNameOf(m_path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
            message += " Its temporary file " + m_temporary.string()
                       + " was removed by another program while this one ran, and what was written went with it.";
        else
            message += " The folder " + folderNameOf(m_path)
                       + " was removed while the program ran, and what was written there went with it.";
    }
    m_error = message;
    return fail(std::move(message));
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
    if (!m_error.empty() && m_fd >= 0) {
        // A write failed (a full disk, say): what was written before it is kept when asked.
        ::close(m_fd);
        m_fd = -1;
        return commitFailed(m_error);
    }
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
    if (auto target = checkWritableTarget(m_path); !target)
        return commitFailed(target.error().message);
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return commitFailed(cannotWriteMessage(m_path, reasonOf(errno)));
    m_committed = true;
    ::close(m_lockFd);
    m_lockFd = -1;
    return {};
}

std::vector<std::filesystem::path> temporaryFilesOf(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = "." + path.filename().string().substr(0, LongestStem) + ".tmp";
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The writer makes plain files only: a link by that name is someone else's.
        if (name.size() == prefix.size() + SuffixLength && name.starts_with(prefix)
            && entry->symlink_status(error).type() == std::filesystem::file_type::regular)
            found.push_back(entry->path());
    }
    return found;
}

bool isBeingWritten(const std::filesystem::path& temporary)
{
    // A file its owner made write-only is opened for writing: the lock is the same.
    int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const bool held = locked != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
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
