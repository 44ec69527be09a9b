#pragma once

#include "engine/problem.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace stablematch {

// The one way the program writes a file. The content goes to a temporary file in the same
// folder, which takes the file's name only when everything was written and synced: a
// failure or a crash never leaves a half-written file and never touches an earlier one.
// The target must be a regular file or not exist yet. A symbolic link is refused rather than
// followed, as are folders, devices, pipes and sockets, so that writing a result can never
// replace anything but a plain file. A replaced file keeps its permissions; a new one gets
// the usual ones (0666 less the umask).
//
// Messages read "Cannot write NAME in FOLDER: REASON. Any earlier NAME there is unchanged."
class SafeFile {
public:
    // Creates the temporary file beside path after checking the target.
    [[nodiscard]] static Expected<SafeFile> open(const std::filesystem::path& path);

    SafeFile(SafeFile&& other) noexcept;
    SafeFile& operator=(SafeFile&& other) = delete;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    // Removes the temporary file unless commit succeeded.
    ~SafeFile();

    // Appends to the temporary file. After a failure every later call fails the same way.
    [[nodiscard]] Expected<void> write(std::string_view text);
    // Syncs the temporary file and gives it the target's name.
    [[nodiscard]] Expected<void> commit();
    // The temporary file's path, where the content stands until commit.
    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return m_temporary; }

private:
    SafeFile(std::filesystem::path path, std::filesystem::path temporary, int fd);
    [[nodiscard]] std::unexpected<Problem> failure(int error);

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
    std::string m_error; // the first failure, repeated by every later call
};

// Writes the whole content to path through a SafeFile.
[[nodiscard]] Expected<void> writeFileSafely(const std::filesystem::path& path, std::string_view content);

// Why path cannot be written as a file, or nothing when it can: it does not exist, or it is
// a regular file. Symbolic links are refused. Used before long work to refuse a bad name at once.
[[nodiscard]] Expected<void> checkWritableTarget(const std::filesystem::path& path);

} // namespace stablematch
