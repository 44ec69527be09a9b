#pragma once

#include "datafile/instance_format.h"
#include "datafile/text_after_values.h"
#include "engine/instance.h"
#include "engine/problem.h"

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// Names for the people of an instance: one entry per person, person 1 first, or no entries at
// all when that side is not named. An empty entry is a person without a name, shown by number.
struct PeopleNames {
    std::vector<std::string> men;
    std::vector<std::string> women;

    [[nodiscard]] bool empty() const;
    friend bool operator==(const PeopleNames&, const PeopleNames&) = default;
};

// An instance with the names that go with it.
struct NamedInstance {
    Instance instance;
    PeopleNames names;

    friend bool operator==(const NamedInstance&, const NamedInstance&) = default;
};

// One side's names as a file carries them: nothing when nobody has a name, otherwise n
// entries, a person without a name written as their number ("3"), which no name can be
// (see window_model/instance_edit.h), so the names stay distinct and read back as unnamed.
[[nodiscard]] std::vector<std::string> namesForFile(const std::vector<std::string>& names, int n);
// The reverse: an entry that is the person's own number becomes unnamed again.
[[nodiscard]] std::vector<std::string> namesFromFile(std::vector<std::string> names);

// The names in the ranks and lists formats: lines after the last value, which every reader of
// those formats ignores (nothing after the last value needed is read), so that older readers
// load the file as before. The block is "names of the men:" on a line of its own followed by
// one name a line, then "names of the women:" and theirs; a side without names is left out,
// and nothing at all is written for an instance without names. Lines end as eol says.
[[nodiscard]] std::string namesBlock(const PeopleNames& names, int n, std::string_view eol);

// Finds the names block in the text of a ranks or lists file of n people (lines end as the
// readers of those formats end them: a line feed, a carriage return, or both). A file without
// one has no names; a block that is cut short or names someone twice is refused with a message
// that names the file and the line.
[[nodiscard]] Expected<PeopleNames> readNamesBlock(std::string_view text, const std::string& name, int n);
// The same in the text after the values (text_after_values.h), its lines numbered from the
// line it starts on. When that text was cut at its bound, a block that does not end within it
// is refused as too long; text without a heading has no names.
[[nodiscard]] Expected<PeopleNames> readNamesBlock(const TextAfterValues& after, const std::string& name, int n);

// The instance and its names in that format: json carries the names as "men_names" and
// "women_names", ranks and lists in the names block.
[[nodiscard]] std::string namedInstanceText(const NamedInstance& named, InstanceFormat format);

// Writes namedInstanceText through the safe writer (safe_file.h); a format the name
// contradicts (formatForFile) is refused before anything is written.
[[nodiscard]] Expected<void> writeNamedInstanceFile(const std::filesystem::path& path, const NamedInstance& named,
                                                    InstanceFormat format);

// Writes the instance with its names (json also with source, when not empty) through the safe
// writer, a megabyte at a time, in the format formatForFile gives: the text namedInstanceText
// makes, without ever holding all of it. A format the name contradicts is refused before
// anything is written. The names must be ones the format keeps (see namesBlock): a side holds
// n names or none.
[[nodiscard]] Expected<void> writeNamedInstanceFileAs(const std::filesystem::path& path, const Instance& instance,
                                                      const PeopleNames& names, std::optional<InstanceFormat> format,
                                                      const std::string& source = {});

// An instance read from a file, and its names or why they cannot be used: a file whose values
// are good is not refused for its names.
struct InstanceFileWithNames {
    Instance instance;
    Expected<PeopleNames> names;
};

// Reads an instance and its names from the file in one pass, in the format its name suggests
// (formatOfFileName), n from 1 to largestN. The ranks and lists formats are read to the end of
// their values and then at most largestNamesBytes(n) bytes more for the names. Fails, with the
// message loadInstanceFile gives, only when the values cannot be used.
[[nodiscard]] Expected<InstanceFileWithNames> loadInstanceFileWithNames(const std::string& name, int largestN);

// The same, refusing the file when its names cannot be used either.
[[nodiscard]] Expected<NamedInstance> loadNamedInstanceFile(const std::string& name, int largestN);

} // namespace stablematch
