#pragma once

#include "datafile/text_after_values.h"
#include "datafile/text_pieces.h"
#include "engine/instance.h"
#include "engine/problem.h"

#include <string>
#include <string_view>

namespace stablematch {

// The "lists" format, the form the literature and other stable-matching libraries use: n,
// then each man's preference list (the women, numbered from 1, best first), one man a line,
// then each woman's list of the men. Read as the ranks format is (preference_file.h): values
// separated by blanks, tabs, line ends or a comma, a byte-order mark, nothing read after the
// last value needed; each list must name each person of the other side once.

// The instance in the lists format, one list a line, lines ended by a line feed.
[[nodiscard]] std::string listsText(const Instance& instance);
// The same text in pieces (see TextPieces).
void writeListsText(const Instance& instance, TextPieces& pieces);

// Reads the lists format from text; name is used in messages, which give the line, the
// value's number and whose list it is in. n must be from 1 to largestN.
[[nodiscard]] Expected<Instance> readListsText(std::string_view text, const std::string& name, int largestN);

// Reads the file with this name in the lists format, reading nothing after the last value.
[[nodiscard]] Expected<Instance> loadListsFile(const std::string& name, int largestN);
// The same, and the text after its values up to largestNamesBytes(n) bytes: where the names of
// its people are (instance_names.h).
[[nodiscard]] Expected<InstanceWithRest> loadListsFileWithRest(const std::string& name, int largestN);

} // namespace stablematch
