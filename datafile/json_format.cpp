/*
 * Writes an instance in the json format and starts reading it. Writing lays out "n", then both
 * sides' lists one per line, then the names and "source" when they are not empty. It appends into
 * a TextPieces, marking each row's end with rowEnded. Reading wraps the text, or the opened file,
 * in an Input and hands it to json::readInstance.
 */
#include "datafile/json_format.h"

#include "datafile/instance_format.h"
#include "datafile/json_stream.h"
#include "datafile/text_file.h"

#include <nlohmann/json.hpp>

namespace stablematch {

namespace {

using Json = nlohmann::json;

// ranks[row * n + column] is the rank, from 1, that row gives person column + 1; the list places
// column + 1 at that rank. Row ranks {3, 1, 2} give [2, 3, 1]. Each row must hold each rank from 1
// to n once.
std::string listText(const RankMatrix& ranks, int n, int row)
{
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int column = 0; column < n; ++column)
        list[static_cast<std::size_t>(
            ranks[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) + static_cast<std::size_t>(column)] - 1)] = column
                                                                                                                          + 1;
    return Json(list).dump();
}

void appendSide(TextPieces& pieces, const char* key, const RankMatrix& ranks, int n)
{
    std::string& text = pieces.text;
    text += "  \"";
    text += key;
    text += "\": [\n";
    for (int row = 0; row < n; ++row) {
        // Every row but the last is followed by a comma.
        text += "    " + listText(ranks, n, row) + (row + 1 < n ? ",\n" : "\n");
        pieces.rowEnded();
    }
    text += "  ]";
}

} // namespace

std::string jsonText(const JsonInstance& file)
{
    TextPieces pieces;
    writeJsonText(file, pieces);
    return std::move(pieces.text);
}

void writeJsonText(const JsonInstance& file, TextPieces& pieces)
{
    writeJsonText(file.instance, file.menNames, file.womenNames, file.source, pieces);
}

void writeJsonText(const Instance& instance, const std::vector<std::string>& menNames, const std::vector<std::string>& womenNames,
                   const std::string& source, TextPieces& pieces)
{
    std::string& text = pieces.text;
    text += "{\n  \"n\": " + std::to_string(instance.n) + ",\n";
    appendSide(pieces, "men", instance.male, instance.n);
    text += ",\n";
    appendSide(pieces, "women", instance.female, instance.n);
    // With error_handler_t::replace, invalid UTF-8 in a name is written as a replacement character
    // instead of throwing.
    if (!menNames.empty())
        text += ",\n  \"men_names\": " + Json(menNames).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!womenNames.empty())
        text += ",\n  \"women_names\": " + Json(womenNames).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!source.empty())
        text += ",\n  \"source\": " + Json(source).dump(-1, ' ', false, Json::error_handler_t::replace);
    text += "\n}\n";
}

Expected<JsonInstance> readJsonText(std::string_view text, const std::string& name, int largestN)
{
    json::MemoryInput input(text);
    return json::readInstance(input, name, largestN);
}

Expected<JsonInstance> loadJsonFile(const std::string& name, int largestN)
{
    // The same bound refuses a larger file at opening and caps the bytes FileInput reads.
    const std::size_t maxBytes = largestInstanceFileBytes(largestN);
    constexpr std::string_view Limit = "an instance of the largest size takes in this format";
    Expected<OpenDataFile> file = openDataFileWithin(name, maxBytes, Limit);
    if (!file)
        return std::unexpected(file.error());
    json::FileInput input(std::move(*file), name, maxBytes, Limit);
    return json::readInstance(input, name, largestN);
}

} // namespace stablematch
