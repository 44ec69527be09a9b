#include "datafile/json_format.h"

#include "datafile/instance_format.h"
#include "datafile/value_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

namespace stablematch {

namespace {

using Json = nlohmann::json;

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
        text += "    " + listText(ranks, n, row) + (row + 1 < n ? ",\n" : "\n");
        pieces.rowEnded();
    }
    text += "  ]";
}

// How far the parser has read the text: the line feeds it passed, and the byte after the last
// it took (one beyond the end of a number, which it reads past to see where it ends).
struct ReadSoFar {
    const char* begin = nullptr;
    const char* next = nullptr;
    std::int64_t lineFeeds = 0;
};

// A character of the text that tells ReadSoFar where the parser is, so that the document
// builder knows the line of each key it is given (a key holds no line feed).
class CountingChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingChar(const char* at, ReadSoFar& read) : m_at(at), m_read(&read) {}
    reference operator*() const { return *m_at; }
    CountingChar& operator++()
    {
        if (*m_at == '\n')
            ++m_read->lineFeeds;
        m_read->next = ++m_at;
        return *this;
    }
    CountingChar operator++(int)
    {
        CountingChar before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const CountingChar& a, const CountingChar& b) { return a.m_at == b.m_at; }

private:
    const char* m_at;
    ReadSoFar* m_read;
};

// Builds the document as the library's own parser does, and besides: stops at a key that an
// object holds already, keeps the line of each key of the outermost object, and keeps every
// number that is not a whole number within 64 bits as it was written ("3e0",
// "18446744073709551617", and "-0", read as 0), by its place ("men[2][0]"), so that messages
// quote it so.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(const ReadSoFar& read) : m_read(read) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override
    {
        // The parser has read one byte past the number unless the text ended with it.
        const char* end = m_read.next;
        if (end > m_read.begin && (end[-1] < '0' || end[-1] > '9'))
            --end;
        if (value == 0 && end - m_read.begin >= 2 && end[-2] == '-')
            writtenNumbers.emplace(placeOfNext(), "-0");
        return add(value);
    }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& text) override
    {
        writtenNumbers.emplace(placeOfNext(), text);
        return add(value);
    }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; } // never made from text
    bool start_object(std::size_t) override
    {
        m_open.push_back({place(Json::value_t::object), {}, {}});
        return true;
    }
    bool key(string_t& key) override
    {
        Open& object = m_open.back();
        const std::int64_t line = m_read.lineFeeds + 1;
        if (const auto [at, added] = object.keyLines.emplace(key, line); !added) {
            repeatedKey = {key, at->second, line};
            return false;
        }
        if (m_open.size() == 1)
            keyLines.emplace(key, line);
        object.key = key;
        return true;
    }
    bool end_object() override
    {
        m_open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        m_open.push_back({place(Json::value_t::array), {}, {}});
        return true;
    }
    bool end_array() override
    {
        m_open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        syntaxError = error.what();
        return false;
    }

    struct RepeatedKey {
        std::string key;
        std::int64_t firstLine = 0;
        std::int64_t line = 0;
    };

    Json document;
    std::optional<RepeatedKey> repeatedKey;
    std::optional<std::string> syntaxError;
    std::map<std::string, std::int64_t> keyLines;      // the outermost object's keys
    std::map<std::string, std::string> writtenNumbers; // by place, as placeOfNext gives it

private:
    // An object or array being built, the key its next value goes to and the keys it has.
    struct Open {
        Json* value;
        std::string key;
        std::map<std::string, std::int64_t> keyLines;
    };

    template <class Value>
    bool add(Value&& value)
    {
        place(Json(std::forward<Value>(value)));
        return true;
    }

    // Puts value where the next one goes and returns it there.
    Json* place(Json value)
    {
        if (m_open.empty()) {
            document = std::move(value);
            return &document;
        }
        Json& parent = *m_open.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& member = parent[m_open.back().key];
        member = std::move(value);
        return &member;
    }

    // The place of the next value: "men[2][0]", "n", "source.a".
    [[nodiscard]] std::string placeOfNext() const
    {
        std::string path;
        for (std::size_t level = 0; level < m_open.size(); ++level) {
            const Open& open = m_open[level];
            if (open.value->is_object())
                path += (level == 0 ? "" : ".") + open.key;
            else // an enclosing array holds the open value already; the innermost does not yet
                path += "[" + std::to_string(open.value->size() - (level + 1 < m_open.size() ? 1 : 0)) + "]";
        }
        return path;
    }

    const ReadSoFar& m_read;
    std::vector<Open> m_open;
};

// Text of any length for a message: its first 60 characters, then "..." (and the closing
// quote of text in double quotes).
std::string cutShort(std::string text)
{
    constexpr std::size_t Longest = 60;
    if (text.size() > Longest + 4)
        text = text.substr(0, Longest) + (text.starts_with('"') ? "...\"" : "...");
    return text;
}

// A key or name for a message, in double quotes as JSON writes it.
std::string quotedKey(const std::string& key) { return cutShort(Json(key).dump(-1, ' ', false, Json::error_handler_t::replace)); }

// A value for a message: a number as the file wrote it, a list or object by its brackets
// (however deep it goes), anything else as JSON.
std::string shown(const DocumentBuilder& document, const Json& value, const std::string& place)
{
    if (value.is_number())
        if (const auto written = document.writtenNumbers.find(place); written != document.writtenNumbers.end())
            return cutShort(written->second);
    if (value.is_array())
        return value.empty() ? "[]" : "[...]";
    if (value.is_object())
        return value.empty() ? "{}" : "{...}";
    return cutShort(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The bytes of the text outside its strings (numbers, brackets, punctuation and blanks): what
// the values of an instance take, names and other text in double quotes aside.
std::size_t bytesOutsideStrings(std::string_view text)
{
    std::size_t outside = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (!inString) {
            inString = c == '"';
            outside += inString ? 0 : 1;
        } else if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = false;
        }
    }
    return outside;
}

// Reads one side's names: nothing when the key is absent.
Expected<std::vector<std::string>> readNames(const DocumentBuilder& document, const char* key, int n, const std::string& name)
{
    const Json& root = document.document;
    const auto found = root.find(key);
    if (found == root.end())
        return std::vector<std::string>{};
    const std::string where = name + ", \"" + key + "\": ";
    if (!found->is_array() || found->size() != static_cast<std::size_t>(n))
        return fail(where + "expected a list of " + std::to_string(n) + " names, one for each person.");
    std::vector<std::string> names;
    std::map<std::string, int> seen;
    for (const Json& entry : *found) {
        if (!entry.is_string())
            return fail(where + "entry " + std::to_string(names.size() + 1) + " is "
                        + shown(document, entry, std::string(key) + "[" + std::to_string(names.size()) + "]")
                        + ", not a name in double quotes.");
        const std::string& text = entry.get_ref<const std::string&>();
        if (!seen.emplace(text, static_cast<int>(names.size()) + 1).second)
            return fail(where + "the name " + quotedKey(text) + " is given twice; each person needs a name of their own.");
        names.push_back(text);
    }
    return names;
}

// Reads one side's lists into ranks: ranks[(person - 1) * n + other - 1] is the rank person
// gives other. Entries are numbers 1..n or, when otherNames is not empty, those names.
Expected<RankMatrix> readSide(const DocumentBuilder& document, const char* key, const char* other, int n,
                              const std::vector<std::string>& otherNames, const std::string& name)
{
    const Json& root = document.document;
    const auto found = root.find(key);
    if (found == root.end())
        return fail(name + ": the key \"" + key + "\" is missing; it holds each " + (other[0] == 'w' ? "man" : "woman")
                    + "'s preference list.");
    const auto size = static_cast<std::size_t>(n);
    if (!found->is_array() || found->size() != size)
        return fail(name + ", \"" + key + "\": expected a list of " + std::to_string(n) + " preference lists, found "
                    + (found->is_array() ? std::to_string(found->size()) + " entries" : std::string(found->type_name())) + ".");
    std::map<std::string, int> numberOf;
    for (std::size_t i = 0; i < otherNames.size(); ++i)
        numberOf.emplace(otherNames[i], static_cast<int>(i) + 1);
    RankMatrix ranks;
    // The table is sized once every list is known to have n entries (which the document then
    // holds already); until then it grows with the lists read.
    if (std::ranges::all_of(*found, [size](const Json& list) { return list.is_array() && list.size() == size; }))
        ranks.reserve(size * size);
    RankMatrix row(size);
    for (std::size_t person = 0; person < size; ++person) {
        const Json& list = (*found)[person];
        const std::string place = std::string(key) + "[" + std::to_string(person) + "]";
        if (!list.is_array() || list.size() != size)
            return fail(name + ", " + place + ": expected a list naming all " + std::to_string(n) + " "
                        + (other[0] == 'w' ? "women" : "men") + ", best first.");
        std::ranges::fill(row, Rank{0});
        for (int rank = 1; rank <= n; ++rank) {
            const Json& entry = list[static_cast<std::size_t>(rank - 1)];
            const std::string entryPlace = place + "[" + std::to_string(rank - 1) + "]";
            std::optional<int> chosen;
            if (entry.is_number_integer()) {
                const auto value = entry.get<std::int64_t>();
                if (value >= 1 && value <= n)
                    chosen = static_cast<int>(value);
            } else if (entry.is_string() && !numberOf.empty()) {
                if (const auto named = numberOf.find(entry.get_ref<const std::string&>()); named != numberOf.end())
                    chosen = named->second;
            }
            if (!chosen)
                return fail(name + ", " + entryPlace + ": expected a " + other + " from 1 to " + std::to_string(n)
                            + (numberOf.empty() ? "" : " or one of their names") + ", found " + shown(document, entry, entryPlace)
                            + ".");
            Rank& cell = row[static_cast<std::size_t>(*chosen - 1)];
            if (cell != 0)
                return fail(name + ", " + entryPlace + ": " + other + " " + shown(document, entry, entryPlace)
                            + " is named twice in this list; each list must name each " + other + " exactly once.");
            cell = static_cast<Rank>(rank);
        }
        ranks.insert(ranks.end(), row.begin(), row.end());
    }
    return ranks;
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
    // The encodings the other formats name are named here too, rather than reported as a
    // syntax error at the first byte.
    values::MemorySource start(text);
    if (const Expected<void> mark = values::skipByteOrderMark(start, name); !mark)
        return std::unexpected(mark.error());
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return fail(name + ", line " + std::to_string(1 + std::ranges::count(text.substr(0, zero), '\n'))
                    + ": found a zero byte, so the file looks like UTF-16 text. " + values::SaveAsText);
    // The names may take as much room as they like (within the file's bound); the rest is
    // bounded by the values an instance of the largest size has, before any of it is parsed.
    if (const std::size_t outside = bytesOutsideStrings(text); outside > largestValuesBytes(largestN))
        return fail(name + " holds " + std::to_string(outside) + " bytes besides its text in double quotes, more than the "
                    + std::to_string(largestValuesBytes(largestN)) + " that the values of " + std::to_string(largestN)
                    + " people take.");
    ReadSoFar read{text.data(), text.data(), 0};
    DocumentBuilder document(read);
    const bool parsed = Json::sax_parse(CountingChar(text.data(), read), CountingChar(text.data() + text.size(), read),
                                        &document);
    if (document.repeatedKey) {
        const DocumentBuilder::RepeatedKey& repeated = *document.repeatedKey;
        return fail(name + ", line " + std::to_string(repeated.line) + ": the key " + quotedKey(repeated.key)
                    + " is given a second time (first on line " + std::to_string(repeated.firstLine)
                    + "); an object holds each key once, so remove one of them.");
    }
    if (!parsed) {
        // A syntax error, or a number too large for any type (out_of_range). The library's
        // text reads "[json.exception.parse_error.101] parse error at line 1, column 2: ...";
        // the bracketed identifier means nothing to a user.
        std::string what = document.syntaxError.value_or("the text ends too early");
        if (const std::size_t bracket = what.find("] "); what.starts_with("[") && bracket != std::string::npos)
            what.erase(0, bracket + 2);
        // The library quotes the text it stopped at, which may be a number of any length.
        if (const std::size_t quote = what.find('\''); quote != std::string::npos && what.size() > quote + 80)
            what = what.substr(0, quote + 61) + "...'";
        return fail(name + " is not valid JSON: " + what + ".");
    }
    const Json& root = document.document;
    if (!root.is_object())
        return fail(name + ": expected a JSON object with the keys \"n\", \"men\" and \"women\", found "
                    + std::string(root.type_name()) + ".");
    for (const auto& [key, line] : document.keyLines) {
        if (key != "n" && key != "men" && key != "women" && key != "men_names" && key != "women_names" && key != "source")
            return fail(name + ", line " + std::to_string(line) + ": unknown key " + quotedKey(key)
                        + "; an instance has \"n\", \"men\", \"women\" and optionally \"men_names\", \"women_names\" "
                          "and \"source\".");
    }
    const auto size = root.find("n");
    if (size == root.end())
        return fail(name + ": the key \"n\" is missing; it holds the number of people on each side.");
    if (!size->is_number_integer() || size->get<std::int64_t>() < 1 || size->get<std::int64_t>() > largestN)
        return fail(name + ", \"n\": the number of people on each side must be a whole number from 1 to "
                    + std::to_string(largestN) + ", found " + shown(document, *size, "n") + ".");
    const int n = static_cast<int>(size->get<std::int64_t>());
    JsonInstance file;
    file.instance.n = n;
    Expected<std::vector<std::string>> menNames = readNames(document, "men_names", n, name);
    if (!menNames)
        return std::unexpected(menNames.error());
    Expected<std::vector<std::string>> womenNames = readNames(document, "women_names", n, name);
    if (!womenNames)
        return std::unexpected(womenNames.error());
    Expected<RankMatrix> male = readSide(document, "men", "woman", n, *womenNames, name);
    if (!male)
        return std::unexpected(male.error());
    Expected<RankMatrix> female = readSide(document, "women", "man", n, *menNames, name);
    if (!female)
        return std::unexpected(female.error());
    file.instance.male = std::move(*male);
    file.instance.female = std::move(*female);
    file.menNames = std::move(*menNames);
    file.womenNames = std::move(*womenNames);
    if (const auto source = root.find("source"); source != root.end()) {
        if (!source->is_string())
            return fail(name + ", \"source\": expected text in double quotes, found " + shown(document, *source, "source") + ".");
        file.source = source->get<std::string>();
    }
    return file;
}

} // namespace stablematch
