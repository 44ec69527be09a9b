#pragma once

#include "engine/problem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The one way the program writes a file. The content goes to a hidden temporary file in the
// same folder (".NAME.tmpXXXXXX"), which takes the file's name only when everything was
// written and synced: a failure never leaves a half-written file under the name and never
// touches an earlier one. (A process killed outright leaves the temporary file behind, with
// what it had written.) The target must be a regular file the user may write, or not exist
// yet. A symbolic link is refused rather than followed, as are folders, devices, pipes and
// sockets, so that writing a result can never replace anything but a plain file. A replaced
// file keeps its permissions; a new one gets the usual ones (0666 less the umask).
//
// While a SafeFile lives it holds an exclusive lock (flock) on its temporary file, which the
// system releases when the process ends however it ends: isBeingWritten tells a live writer's
// temporary file from one that a writer killed outright left.
//
// Messages read "Cannot write NAME in FOLDER: REASON. Any earlier NAME there is unchanged.", or
// for a relative name once the working folder was removed, "Cannot write NAME: the working
// folder FOLDER was removed. Change to a folder that exists and try again."
class SafeFile {
public:
    // What becomes of the temporary file when it cannot take the file's name at the end:
    // removed, or kept (and named in the message) because what it holds is worth having; when
    // it or its folder was removed meanwhile, the message says that it went with it.
    enum class IfCommitFails { Remove, Keep };

    // Creates the temporary file beside path after checking the target.
    [[nodiscard]] static Expected<SafeFile> open(const std::filesystem::path& path,
                                                 IfCommitFails ifCommitFails = IfCommitFails::Remove);

    SafeFile(SafeFile&& other) noexcept;
    SafeFile& operator=(SafeFile&& other) = delete;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    // Removes the temporary file unless commit succeeded.
    ~SafeFile();

    // Appends to the temporary file. After a failure every later call fails the same way.
    [[nodiscard]] Expected<void> write(std::string_view text);
    // Syncs the temporary file and gives it the target's name. After a failed write it fails
    // the same way, and with IfCommitFails::Keep keeps what was written before it.
    [[nodiscard]] Expected<void> commit();
    // Whether commit failed and kept the temporary file (IfCommitFails::Keep).
    [[nodiscard]] bool kept() const { return m_kept; }
    // The temporary file's path, where the content stands until commit.
    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return m_temporary; }

private:
    SafeFile(std::filesystem::path path, std::filesystem::path temporary, int fd, int lockFd, IfCommitFails ifCommitFails);
    [[nodiscard]] std::unexpected<Problem> failure(int error);
    [[nodiscard]] std::unexpected<Problem> commitFailed(std::string message);

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    int m_lockFd = -1; // holds the lock from open until the file has its name or is removed
    IfCommitFails m_ifCommitFails;
    bool m_committed = false; // or kept: the temporary file is not to be removed
    bool m_kept = false;
    std::string m_error; // the first failure, repeated by every later call
};

// The temporary files that SafeFiles for path made beside it and that are still there (those
// of live writers, and those writers killed outright left), in no particular order: the
// plain files by such a name, not links.
[[nodiscard]] std::vector<std::filesystem::path> temporaryFilesOf(const std::filesystem::path& path);

// Whether a live SafeFile, in this process or another, holds the lock on temporary; false for
// a file left by a writer that is gone, and for one that cannot be opened.
[[nodiscard]] bool isBeingWritten(const std::filesystem::path& temporary);

// Writes the whole content to path through a SafeFile.
[[nodiscard]] Expected<void> writeFileSafely(const std::filesystem::path& path, std::string_view content);

// The absolute name of the folder that holds path, for messages; for a relative path in a
// working folder that was removed, the name that folder had.
[[nodiscard]] std::string folderNameOf(const std::filesystem::path& path);

// Why path cannot be written as a file, or nothing when it can: it does not exist, or it is
// a regular file the user may write. Symbolic links are refused. Used before long work to
// refuse a bad name at once.
[[nodiscard]] Expected<void> checkWritableTarget(const std::filesystem::path& path);

} // namespace stablematch
