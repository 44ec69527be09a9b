/*
 * Links the three instance formats to their names, file extensions, writers and readers. A file's
 * format always comes from its extension through formatOfFileName. formatForFile only checks a
 * --format value against it, and loadInstanceFile and the writers call it before doing anything
 * else. Writing passes to each format's TextPieces writer and flushes once at the end. Reading
 * passes to each format's text or file reader, and json's JsonInstance is unwrapped to the bare
 * instance. The read size bounds are derived here from n.
 */
#include "datafile/instance_format.h"

#include "datafile/instance_file_writer.h"
#include "datafile/instance_names.h"
#include "datafile/json_format.h"
#include "datafile/lists_format.h"
#include "datafile/preference_file.h"
#include "datafile/safe_file.h"

#include <algorithm>
#include <cctype>

namespace stablematch {

std::size_t largestValuesBytes(int n)
{
    // n is cast to size_t before squaring, so a large n does not overflow int.
    const auto people = static_cast<std::size_t>(n);
    // Each of the 2·n² values gets 24 bytes, and a flat megabyte is added. For n = 100 that is
    // 480,000 + 1,048,576 = 1,528,576 bytes.
    return 2 * people * people * 24 + (std::size_t{1} << 20);
}

std::size_t largestInstanceFileBytes(int largestN) { return largestValuesBytes(largestN) + largestNamesBytes(largestN); }

std::string formatName(InstanceFormat format)
{
    switch (format) {
    case InstanceFormat::Ranks:
        return "ranks";
    case InstanceFormat::Lists:
        return "lists";
    case InstanceFormat::Json:
        return "json";
    }
    // Reached only for a value outside the enumerators. The empty name then matches no --format
    // text.
    return {};
}

Expected<InstanceFormat> readInstanceFormat(std::string_view text)
{
    // Compares against formatName, so the accepted spellings are exactly the ones written out. The
    // comparison is case-sensitive: "JSON" fails.
    for (const InstanceFormat format : {InstanceFormat::Ranks, InstanceFormat::Lists, InstanceFormat::Json}) {
        if (text == formatName(format))
            return format;
    }
    return fail("--format must be ranks, lists or json, not '" + std::string(text) + "'.");
}

InstanceFormat formatOfFileName(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // The extension is lowered, so ".JSON" and ".Json" both count as json. Passing unsigned char
    // keeps tolower defined for bytes above 127.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".json")
        return InstanceFormat::Json;
    if (extension == ".lists")
        return InstanceFormat::Lists;
    return InstanceFormat::Ranks;
}

Expected<InstanceFormat> formatForFile(const std::filesystem::path& path, std::optional<InstanceFormat> given)
{
    const InstanceFormat format = formatOfFileName(path);
    // A missing format or a matching one passes. Only a contradiction fails, e.g. --format json
    // with "a.txt", which the extension makes ranks.
    if (given && *given != format)
        return fail("--format " + formatName(*given) + " does not match the name '" + path.string()
                    + "': every reader takes it as " + formatName(format)
                    + " (.json json, .lists lists, anything else ranks). Name the file for its format, or leave out "
                      "--format.");
    return format;
}

void writeInstanceText(const Instance& instance, InstanceFormat format, const std::string& source, TextPieces& pieces)
{
    switch (format) {
    case InstanceFormat::Ranks:
        writeInstanceFileText(instance, pieces);
        break;
    case InstanceFormat::Lists:
        writeListsText(instance, pieces);
        break;
    case InstanceFormat::Json:
        // Json written here gets no names, since both name lists are passed empty; only source is
        // carried.
        writeJsonText(instance, {}, {}, source, pieces);
        break;
    }
    // Flushed once, after whichever writer ran, so each format's writer leaves the final flush to
    // this function.
    pieces.flush();
}

std::string instanceText(const Instance& instance, InstanceFormat format, const std::string& source)
{
    TextPieces pieces;
    writeInstanceText(instance, format, source, pieces);
    return std::move(pieces.text);
}

Expected<Instance> readInstanceText(std::string_view text, const std::string& name, InstanceFormat format, int largestN)
{
    switch (format) {
    case InstanceFormat::Ranks:
        return readPreferenceText(text, name, largestN);
    case InstanceFormat::Lists:
        return readListsText(text, name, largestN);
    case InstanceFormat::Json: {
        Expected<JsonInstance> file = readJsonText(text, name, largestN);
        // Only the instance is kept; any names and source the json held are dropped.
        if (!file)
            return std::unexpected(file.error());
        return std::move(file->instance);
    }
    }
    // Reached only for a value outside the enumerators.
    return fail("Unknown format.");
}

Expected<Instance> loadInstanceFile(const std::string& name, std::optional<InstanceFormat> format, int largestN)
{
    // The given format is only a check. The extension still decides which reader runs.
    const Expected<InstanceFormat> chosen = formatForFile(name, format);
    if (!chosen)
        return std::unexpected(chosen.error());
    switch (*chosen) {
    case InstanceFormat::Ranks:
        return loadPreferenceFile(name, largestN);
    case InstanceFormat::Lists:
        return loadListsFile(name, largestN);
    case InstanceFormat::Json:
        // Json leaves the switch so that its JsonInstance can be unwrapped below.
        break;
    }
    Expected<JsonInstance> file = loadJsonFile(name, largestN);
    if (!file)
        return std::unexpected(file.error());
    return std::move(file->instance);
}

Expected<void> writeInstanceFileAs(const std::filesystem::path& path, const Instance& instance,
                                   std::optional<InstanceFormat> given, const std::string& source)
{
    // Passes empty names. namesForFile turns them into nothing, so no names block or json name
    // lists are written.
    return writeNamedInstanceFileAs(path, instance, {}, given, source);
}

} // namespace stablematch
