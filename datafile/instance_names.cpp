/*
 * Carries the people's names alongside an instance. In json they are two name lists; in the ranks
 * and lists formats they are a block of lines after the values. namesForFile and namesFromFile
 * translate between names in memory, where an empty entry means unnamed, and names in a file,
 * where an unnamed person is written as their own number. readSide scans pre-split lines for a
 * heading and takes the next n lines as names, refusing stray numbers and duplicates.
 * readNamesBlock runs it for both sides, and on text that was cut it refuses a block that may run
 * past the cut. The loaders read the values with the format's own reader and parse the names from
 * the text left after them, keeping a names failure apart from the instance.
 */
#include "datafile/instance_names.h"

#include "datafile/instance_file_writer.h"
#include "datafile/json_format.h"
#include "datafile/lists_format.h"
#include "datafile/preference_file.h"
#include "datafile/safe_file.h"

#include <algorithm>
#include <map>
#include <optional>

namespace stablematch {

namespace {

// Headings are matched after trimming. They also end a side's list early, so a heading line is
// never taken as a name.
constexpr std::string_view MenHeading = "names of the men:";
constexpr std::string_view WomenHeading = "names of the women:";

std::string_view trimmedLine(std::string_view text)
{
    // Line feed is not listed because linesOf has already split on it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isWholeNumber(std::string_view text)
{
    // Only ASCII digits count, and there must be at least one, so "+3" and "3.0" are names rather
    // than numbers.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The lines of the text, ended by a line feed, a carriage return and line feed, or a carriage
// return alone. The last line of text that was cut is left out: it may be cut too.
std::vector<std::string_view> linesOf(std::string_view text, bool cut)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // For "a\r\nb\rc" the lines are "a", "b" and "c". A CR directly followed by LF ends one
        // line, not two.
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            // In cut text the final unterminated piece is dropped, since the bound may have cut a
            // name in half.
            if (!cut)
                lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        // Checking end + 1 < size keeps a CR at the very end from reading past the text.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

void appendSide(std::string& text, std::string_view heading, const std::vector<std::string>& names, int n, std::string_view eol)
{
    // namesForFile gives n entries or none. None means the side's heading is left out as well.
    const std::vector<std::string> written = namesForFile(names, n);
    if (written.empty())
        return;
    text.append(heading).append(eol);
    for (const std::string& name : written)
        text.append(name).append(eol);
}

// The n names under heading, or nothing when the text has no such heading. Lines are numbered
// from firstLine; when the text was cut, names that do not end within it are refused as too long.
Expected<std::optional<std::vector<std::string>>> readSide(const std::vector<std::string_view>& lines, std::string_view heading,
                                                           const std::string& name, int n, const char* person,
                                                           const TextAfterValues& after)
{
    // Only the first line equal to the heading starts the side. A later copy of it ends the list
    // in the loop below.
    const auto found = std::ranges::find_if(lines, [&](std::string_view line) { return trimmedLine(line) == heading; });
    if (found == lines.end())
        return std::nullopt;
    const auto lineNumber = [&](std::size_t index) { return std::to_string(after.firstLine + static_cast<std::int64_t>(index)); };
    const auto headingLine = static_cast<std::size_t>(found - lines.begin());
    const std::string where = name + ", line " + lineNumber(headingLine) + ": \"" + std::string(heading) + "\" ";
    std::vector<std::string> names;
    std::map<std::string, std::string, std::less<>> seen; // a name and the line it is on
    // The loop stops once n names are taken, so anything after a full side is not read as a name.
    for (std::size_t line = headingLine + 1; line < lines.size() && names.size() < static_cast<std::size_t>(n); ++line) {
        const std::string_view text = trimmedLine(lines[line]);
        // A heading ends the list early, and the count checks below then report the shortfall.
        if (text == MenHeading || text == WomenHeading)
            break;
        const int personNumber = static_cast<int>(names.size()) + 1;
        // A number is allowed only as the person's own. For person 3 the line "3" means unnamed,
        // while "7" is refused, so a misplaced number never becomes a name.
        if (isWholeNumber(text) && text != std::to_string(personNumber))
            return fail(name + ", line " + lineNumber(line) + ": " + std::string(text) + " is a number, not a name; " + "write "
                        + std::to_string(personNumber) + " (the " + person + "'s own number) for no name.");
        // Empty lines and own-number lines skip the duplicate check, so several unnamed people
        // never clash.
        if (!text.empty() && !isWholeNumber(text)) {
            if (const auto [at, added] = seen.emplace(std::string(text), lineNumber(line)); !added)
                return fail(name + ", line " + lineNumber(line) + ": the name \"" + std::string(text)
                            + "\" is given twice (lines " + at->second + " and " + lineNumber(line) + "); each " + person
                            + " needs a name of their own.");
        }
        names.emplace_back(text);
    }
    // Cut text gets its own message, because the missing names may lie beyond the bytes read.
    if (names.size() < static_cast<std::size_t>(n) && after.cut)
        return fail(where + "is not followed by its " + std::to_string(n) + " names within the "
                    + std::to_string(after.text.size()) + " bytes read after the values; a name may take up to "
                    + std::to_string(LargestNameBytes) + " bytes.");
    if (names.size() < static_cast<std::size_t>(n))
        return fail(where + "needs " + std::to_string(n) + " lines after it, one name each (the " + person
                    + "'s number for no name), and has " + std::to_string(names.size()) + ".");
    // Own-number entries become empty, and a side with only unnamed people becomes no entries.
    return namesFromFile(std::move(names));
}

} // namespace

bool PeopleNames::empty() const
{
    const auto blank = [](const std::string& name) { return name.empty(); };
    // Also true when both sides have no entries at all.
    return std::ranges::all_of(men, blank) && std::ranges::all_of(women, blank);
}

std::vector<std::string> namesForFile(const std::vector<std::string>& names, int n)
{
    // An input with no entries, or only empty ones, writes nothing. Otherwise missing or empty
    // entries become numbers: {"Ann", ""} with n = 3 gives {"Ann", "2", "3"}.
    if (std::ranges::all_of(names, [](const std::string& name) { return name.empty(); }))
        return {};
    std::vector<std::string> written;
    for (int person = 1; person <= n; ++person) {
        const auto at = static_cast<std::size_t>(person - 1);
        written.push_back(at < names.size() && !names[at].empty() ? names[at] : std::to_string(person));
    }
    return written;
}

std::vector<std::string> namesFromFile(std::vector<std::string> names)
{
    for (std::size_t at = 0; at < names.size(); ++at) {
        // Compares against at + 1 because entries start at person 1. "2" at index 1 is cleared,
        // while "2" at index 0 stays.
        if (names[at] == std::to_string(at + 1))
            names[at].clear();
    }
    // A side left with only empty entries becomes no entries, the in-memory form of an unnamed
    // side.
    if (std::ranges::all_of(names, [](const std::string& name) { return name.empty(); }))
        names.clear();
    return names;
}

std::string namesBlock(const PeopleNames& names, int n, std::string_view eol)
{
    std::string text;
    appendSide(text, MenHeading, names.men, n, eol);
    appendSide(text, WomenHeading, names.women, n, eol);
    return text;
}

Expected<PeopleNames> readNamesBlock(std::string_view text, const std::string& name, int n)
{
    // Whole text: lines are counted from 1 and it is not cut, so no bound-related refusal can
    // apply.
    return readNamesBlock(TextAfterValues{std::string(text), 1, false}, name, n);
}

Expected<PeopleNames> readNamesBlock(const TextAfterValues& after, const std::string& name, int n)
{
    const std::vector<std::string_view> lines = linesOf(after.text, after.cut);
    // Men are read before women, and the first failure is the one returned.
    Expected<std::optional<std::vector<std::string>>> men = readSide(lines, MenHeading, name, n, "man", after);
    if (!men)
        return std::unexpected(men.error());
    Expected<std::optional<std::vector<std::string>>> women = readSide(lines, WomenHeading, name, n, "woman", after);
    if (!women)
        return std::unexpected(women.error());
    // One side's heading found and not the other's: in text that was cut, the other may lie
    // beyond the cut, so the names are not taken as complete.
    if (after.cut && men->has_value() != women->has_value())
        return fail(name + ": the names after the values go on past the " + std::to_string(after.text.size())
                    + " bytes read for them; a name may take up to " + std::to_string(LargestNameBytes) + " bytes.");
    // A side whose heading was not found comes back with no entries.
    return PeopleNames{men->value_or(std::vector<std::string>{}), women->value_or(std::vector<std::string>{})};
}

std::string namedInstanceText(const NamedInstance& named, InstanceFormat format)
{
    const Instance& instance = named.instance;
    switch (format) {
    case InstanceFormat::Ranks:
        // Ranks ends its name lines with CR LF like its values, while lists uses LF alone.
        return instanceFileText(instance) + namesBlock(named.names, instance.n, "\r\n");
    case InstanceFormat::Lists:
        return listsText(instance) + namesBlock(named.names, instance.n, "\n");
    case InstanceFormat::Json:
        // Json gets the names through namesForFile, so an unnamed person is stored as their
        // number. No source is passed.
        return jsonText({instance, namesForFile(named.names.men, instance.n), namesForFile(named.names.women, instance.n), {}});
    }
    return {};
}

Expected<void> writeNamedInstanceFile(const std::filesystem::path& path, const NamedInstance& named, InstanceFormat format)
{
    // Only the check matters here. On success the checked format equals the given one.
    if (const Expected<InstanceFormat> checked = formatForFile(path, format); !checked)
        return std::unexpected(checked.error());
    return writeFileSafely(path, namedInstanceText(named, format));
}

Expected<InstanceFileWithNames> loadInstanceFileWithNames(const std::string& name, int largestN)
{
    // No --format here: the extension alone picks the reader.
    const InstanceFormat format = formatOfFileName(name);
    if (format == InstanceFormat::Json) {
        Expected<JsonInstance> file = loadJsonFile(name, largestN);
        if (!file)
            return std::unexpected(file.error());
        // Json names also pass through namesFromFile, so own-number entries become unnamed, as in
        // the other formats.
        return InstanceFileWithNames{std::move(file->instance), PeopleNames{namesFromFile(std::move(file->menNames)),
                                                                            namesFromFile(std::move(file->womenNames))}};
    }
    // The instance is read by the format's own reader, with every check a run makes; the
    // names are looked for in the text after it.
    Expected<InstanceWithRest> read = format == InstanceFormat::Ranks ? loadPreferenceFileWithRest(name, largestN)
                                                                      : loadListsFileWithRest(name, largestN);
    if (!read)
        return std::unexpected(read.error());
    // A names failure is kept inside the result rather than returned, so an instance with good
    // values still loads.
    Expected<PeopleNames> names = readNamesBlock(read->rest, name, read->instance.n);
    return InstanceFileWithNames{std::move(read->instance), std::move(names)};
}

Expected<NamedInstance> loadNamedInstanceFile(const std::string& name, int largestN)
{
    Expected<InstanceFileWithNames> file = loadInstanceFileWithNames(name, largestN);
    if (!file)
        return std::unexpected(file.error());
    // Here a names failure does fail the whole load.
    if (!file->names)
        return std::unexpected(file->names.error());
    return NamedInstance{std::move(file->instance), std::move(*file->names)};
}

Expected<void> writeNamedInstanceFileAs(const std::filesystem::path& path, const Instance& instance, const PeopleNames& names,
                                        std::optional<InstanceFormat> given, const std::string& source)
{
    const Expected<InstanceFormat> format = formatForFile(path, given);
    if (!format)
        return std::unexpected(format.error());
    // The file is opened only after the format check passes, so a refused format writes nothing.
    Expected<SafeFile> file = SafeFile::open(path);
    if (!file)
        return std::unexpected(file.error());
    // After a failed write every later one fails the same way, so the first failure is kept.
    Expected<void> written;
    // Each piece handed to the sink is written while no earlier write has failed. Pieces after a
    // failure are dropped.
    TextPieces pieces([&](std::string_view text) {
        if (written)
            written = file->write(text);
    });
    switch (*format) {
    case InstanceFormat::Ranks:
        writeInstanceFileText(instance, pieces);
        // The names block is added to the gathered text, so the flush below sends it after the
        // values.
        pieces.text += namesBlock(names, instance.n, "\r\n");
        break;
    case InstanceFormat::Lists:
        writeListsText(instance, pieces);
        pieces.text += namesBlock(names, instance.n, "\n");
        break;
    case InstanceFormat::Json:
        writeJsonText(instance, namesForFile(names.men, instance.n), namesForFile(names.women, instance.n), source, pieces);
        break;
    }
    // Flushing before the check sends the last gathered piece. Commit is reached only when every
    // write succeeded.
    pieces.flush();
    if (!written)
        return written;
    return file->commit();
}

} // namespace stablematch
