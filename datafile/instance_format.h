#pragma once

#include "datafile/text_pieces.h"
#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/problem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stablematch {

// The ways an instance can be written to a file, and read back.
enum class InstanceFormat {
    Ranks, // n, then both rank matrices: the program's own data file (preference_file.h)
    Lists, // n, then both sides' preference lists (lists_format.h)
    Json,  // an object with both sides' lists and optional names (json_format.h)
};

// "ranks", "lists", "json": as --format takes them.
[[nodiscard]] std::string formatName(InstanceFormat format);

// The format named by --format; the problem lists the names there are.
[[nodiscard]] Expected<InstanceFormat> readInstanceFormat(std::string_view text);

// The format a file name's extension suggests: ".json" json, ".lists" lists, anything else
// ranks (the data file has no extension of its own: sample.txt).
[[nodiscard]] InstanceFormat formatOfFileName(const std::filesystem::path& path);

// The format of the file with this name, for writing it or reading it: always the one its
// extension suggests (formatOfFileName), since that is how every reader takes it, the
// window's included. A given format (--format) must be that one: any other is refused, since
// an instance written in one format and read in another is a different instance, silently.
[[nodiscard]] Expected<InstanceFormat> formatForFile(const std::filesystem::path& path, std::optional<InstanceFormat> given);

// The instance in that format. Json carries no names; its "source" is source when not empty.
[[nodiscard]] std::string instanceText(const Instance& instance, InstanceFormat format, const std::string& source = {});
// The same text in pieces (see TextPieces), flushed at the end.
void writeInstanceText(const Instance& instance, InstanceFormat format, const std::string& source, TextPieces& pieces);

// Reads an instance in that format from text; name is used in messages.
[[nodiscard]] Expected<Instance> readInstanceText(std::string_view text, const std::string& name, InstanceFormat format,
                                                  int largestN);

// Reads the data file with this name in the format formatForFile gives, n from 1 to largestN.
// The ranks and lists formats are read only as far as their values go (names after them are
// never read); json is read as a stream (loadJsonFile), up to largestInstanceFileBytes.
[[nodiscard]] Expected<Instance> loadInstanceFile(const std::string& name, std::optional<InstanceFormat> format, int largestN);

// The most bytes the values of an instance of n people can usefully take in any format:
// every value with generous room for its digits, blanks and punctuation.
[[nodiscard]] std::size_t largestValuesBytes(int n);
// The most bytes a json file of largestN people can usefully hold, values and names
// (largestNamesBytes) together; a larger file is refused before it is read into memory.
[[nodiscard]] std::size_t largestInstanceFileBytes(int largestN);

// Writes instanceText through the safe writer (safe_file.h), a megabyte at a time, in the
// format formatForFile gives; a format that the name contradicts is refused before anything is
// written.
[[nodiscard]] Expected<void> writeInstanceFileAs(const std::filesystem::path& path, const Instance& instance,
                                                 std::optional<InstanceFormat> format, const std::string& source = {});

} // namespace stablematch
