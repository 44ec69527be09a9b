#pragma once

#include "engine/problem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace stablematch {

// A data file open for reading, closed when it goes.
class OpenDataFile {
public:
    // Opens the data file with this name (a name without a folder is looked up in the current
    // folder). Refuses what is not a regular file (folders, pipes, devices) without waiting on
    // it; a name that is not there is refused with the folder it was looked for in and then
    // checkTheName ("Check the name.").
    [[nodiscard]] static Expected<OpenDataFile> open(const std::string& name, std::string_view checkTheName);

    OpenDataFile(OpenDataFile&& other) noexcept;
    OpenDataFile& operator=(OpenDataFile&&) = delete;
    OpenDataFile(const OpenDataFile&) = delete;
    OpenDataFile& operator=(const OpenDataFile&) = delete;
    ~OpenDataFile();

    [[nodiscard]] int descriptor() const { return m_fd; }
    // The file's size when it was opened.
    [[nodiscard]] std::uint64_t size() const { return m_size; }

private:
    OpenDataFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    int m_fd;
    std::uint64_t m_size;
};

// The data file with this name, opened as OpenDataFile::open opens it ("Check the name."), and
// refused when it is larger than maxBytes, with the message readTextFile gives.
[[nodiscard]] Expected<OpenDataFile> openDataFileWithin(const std::string& name, std::size_t maxBytes, std::string_view limit);
// Why a data file that grew beyond maxBytes while it was read is refused.
[[nodiscard]] Problem grewBeyond(const std::string& name, std::size_t maxBytes, std::string_view limit);
// Why a data file could not be read: error is the errno the read gave.
[[nodiscard]] Problem cannotRead(const std::string& name, int error);

// The whole content of the data file with this name, for files read from memory (a matching
// file). Refuses what OpenDataFile::open refuses and a file larger than maxBytes; messages name
// the file and what to do, as loadPreferenceFile's do. limit says what maxBytes is, after "more
// than the N bytes " and before the full stop.
[[nodiscard]] Expected<std::string> readTextFile(const std::string& name, std::size_t maxBytes, std::string_view limit);

} // namespace stablematch
