#include "cli/output_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {

namespace {

// What makes a name one file: the file's own identity when it exists, otherwise its
// folder's with the name it would take there.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name; // empty for an existing file

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::filesystem::path folderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent;
}

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return FileIdentity{info.st_dev, info.st_ino, {}};
    if (::stat(folderOf(path).c_str(), &info) == 0)
        return FileIdentity{info.st_dev, info.st_ino, std::filesystem::path(path).filename().string()};
    return std::nullopt;
}

std::string described(const NamedFile& file) { return file.option + " " + file.path; }

Expected<void> checkFolder(const NamedFile& file)
{
    const std::filesystem::path folder = folderOf(file.path);
    const std::string name = std::filesystem::path(file.path).filename().string();
    std::error_code ignored;
    const std::string cannot = "Cannot write " + name + " in "
                               + std::filesystem::absolute(folder, ignored).lexically_normal().string() + ": ";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return fail(cannot + (errno == ENOENT ? std::string("the folder does not exist") : std::strerror(errno))
                    + ". Create it first, or give " + file.option + " a file in another folder.");
    if (!S_ISDIR(info.st_mode))
        return fail(cannot + "it is not a folder. Give " + file.option + " a file in a folder.");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return fail(cannot + std::strerror(errno) + ". Give " + file.option + " a file in a folder you may write.");
    struct stat existing {};
    const uid_t user = ::geteuid();
    if ((info.st_mode & S_ISVTX) != 0 && user != 0 && info.st_uid != user && ::lstat(file.path.c_str(), &existing) == 0
        && existing.st_uid != user)
        return fail(cannot
                    + "the file there belongs to another user, and in this folder (sticky, like /tmp) only its "
                      "owner may replace it. Give "
                    + file.option + " another name.");
    return {};
}

} // namespace

Expected<void> checkOutputFiles(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs)
{
    std::vector<std::pair<const NamedFile*, std::optional<FileIdentity>>> seen;
    for (const NamedFile& input : inputs)
        seen.emplace_back(&input, identityOf(input.path));
    for (const NamedFile& output : outputs) {
        if (Expected<void> folder = checkFolder(output); !folder)
            return folder;
        const std::optional<FileIdentity> identity = identityOf(output.path);
        for (const auto& [other, otherIdentity] : seen) {
            if (!identity || !otherIdentity || !(*identity == *otherIdentity))
                continue;
            if (other->option == "part")
                return fail(described(output) + " is the part " + other->path
                            + ": the merged CSV needs a file of its own, so that the parts stay as they are.");
            return fail(described(*other) + " and " + described(output) + " name one file: give each output a file of its own.");
        }
        seen.emplace_back(&output, identity);
    }
    return {};
}

} // namespace stablematch
