/*
 * Gives each test a folder of its own under the system temp folder, named from the process id and
 * a random number so that concurrent test processes get different folders, and deletes it with
 * everything in it when the TempFolder is destroyed. CurrentFolder makes a given folder the
 * working folder for its own lifetime and restores the previous one on destruction. write and
 * readWholeFile move file contents byte for byte in both directions, with no newline translation.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace stablematch::testing {

// A fresh folder for one test, removed with everything in it afterwards. CurrentFolder
// additionally makes it the working folder, for code that writes "sample.txt" there.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path()
                 / ("stablematch-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        // Gives the owner full rights back before deleting, so a test that took rights away inside
        // the folder can still have it removed; the error_code overloads keep the destructor from
        // throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    std::string write(const std::string& name, std::string_view content) const
    {
        const auto file = m_path / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path m_path;
};

class CurrentFolder {
public:
    // The previous working folder is captured in the initializer, before the switch in the body,
    // so the destructor can restore it.
    explicit CurrentFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

[[nodiscard]] inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string rather than an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace stablematch::testing
