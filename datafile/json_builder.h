#pragma once

// The parser's side of reading the json format (json_stream.h): the handler that fills an
// instance's tables from the library parser's events.
#include "datafile/json_format.h"
#include "datafile/json_stream.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stablematch::json {

using Json = nlohmann::json;

// A value that holds no other: what a message needs of it.
struct Scalar {
    enum class Kind { Null, Boolean, Negative, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t negative = 0;         // Negative: below zero, or 0 written "-0"
    std::uint64_t whole = 0;           // Unsigned
    const std::string* text = nullptr; // Float as written; String's value
};

// Fills an instance from the parser's events as they come: n, the names and "source" are kept,
// each side's lists go into its rank table row by row, and of what is wrong only the first
// problem of each kind is kept, so that the checks can be made at the end in a fixed order,
// whatever the order of the keys. A side whose lists come before n, or before the names they
// use, is read again from the start once those are known (startAgain). Besides, it stops at a
// key that an object holds already, and keeps the line of each key.
class InstanceBuilder final : public nlohmann::json_sax<Json> {
public:
    InstanceBuilder(std::string name, int largestN) : m_name(std::move(name)), m_largestN(largestN) {}

    // The reader the events come from, for the line of a key and the bytes still to come.
    void readFrom(const BlockReader& reader) { m_reader = &reader; }

    bool null() override { return scalar(Scalar{}); }
    bool boolean(bool value) override { return scalar(Scalar{.kind = Scalar::Kind::Boolean, .boolean = value}); }
    bool number_integer(number_integer_t value) override
    {
        return scalar(Scalar{.kind = Scalar::Kind::Negative, .negative = value});
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return scalar(Scalar{.kind = Scalar::Kind::Unsigned, .whole = value});
    }
    bool number_float(number_float_t, const string_t& text) override
    {
        return scalar(Scalar{.kind = Scalar::Kind::Float, .text = &text});
    }
    bool string(string_t& value) override { return scalar(Scalar{.kind = Scalar::Kind::String, .text = &value}); }
    bool binary(binary_t&) override { return false; } // never made from text
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& key) override;
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override;

    // After a reading (parsed: whether the parser accepted the text), the first of these found
    // wrong: a key given twice, the syntax, the outermost value, its keys, n, the names.
    [[nodiscard]] std::optional<Problem> problemBeforeLists(bool parsed) const;
    // Whether a side's lists must be read again (startAgain) before problemInLists.
    [[nodiscard]] bool mustReadAgain() const;
    // Makes ready to read the text again, taking only the sides that must be read again.
    void startAgain();
    // Then the first wrong in the men's lists, the women's, "source".
    [[nodiscard]] std::optional<Problem> problemInLists() const;
    // The instance, once neither problem is found.
    [[nodiscard]] JsonInstance take();

private:
    // The value of the outermost object's key being read.
    enum class Member { Other, N, Men, Women, MenNames, WomenNames, Source };
    enum class Opened { Nothing, Array, Object };

    struct NamesRead {
        bool present = false;
        bool isArray = false;
        std::size_t count = 0;
        std::vector<std::string> names;
        std::map<std::string, int> numberOf;     // each name's person, from 1
        std::optional<std::string> entryProblem; // the first entry that is wrong, for "name, \"key\": "
    };

    // What is wrong in a side's lists: a list that is not one of n entries, an entry that is no
    // person of the other side, or one named twice.
    struct ListProblem {
        enum class Kind { NotAList, NotAPerson, Twice };
        Kind kind;
        std::string place; // "men[2]", "men[2][0]"
        std::string shown; // the entry, for the last two
    };

    // Now: filled as read; Later: read again; Never: not needed, since something checked
    // before it is wrong already.
    enum class Fill { Never, Now, Later };

    struct SideRead {
        const char* key;
        const char* other; // "woman" for the men's lists
        bool present = false;
        bool isArray = false;
        std::string typeName{};
        std::size_t rows = 0;
        Fill fill = Fill::Never;
        bool readAgain = false;
        RankMatrix ranks{};
        RankMatrix row{}; // the row being read
        std::optional<ListProblem> rowProblem{};
        std::optional<ListProblem> problem{};
    };

    // Text still to be given to a message once the container at depth closes: its brackets.
    struct Pending {
        std::string* into = nullptr;
        std::size_t depth = 0;
        std::string after;
    };

    struct RepeatedKey {
        std::string key;
        std::int64_t firstLine = 0;
        std::int64_t line = 0;
    };

    bool scalar(const Scalar& value);
    bool open(bool isObject);
    bool close();
    // A value at depth (the containers around it): value when it holds no other, else opened.
    void valueAt(std::size_t depth, const Scalar* value, Opened opened);
    void memberValue(const Scalar* value, Opened opened);
    void nameEntry(NamesRead& names, std::size_t index, const Scalar* value);
    void startSide(SideRead& side);
    void listAt(SideRead& side, std::size_t person, Opened opened);
    void listEnded(SideRead& side);
    void entry(SideRead& side, std::size_t person, std::size_t rank, const Scalar* value);
    [[nodiscard]] Member memberOf(const std::string& key, std::int64_t line);
    [[nodiscard]] SideRead* side();
    [[nodiscard]] NamesRead* names();
    [[nodiscard]] const NamesRead& namesOf(const SideRead& side) const;
    [[nodiscard]] bool usable(const NamesRead& names) const;
    [[nodiscard]] std::size_t depth() const { return m_isObject.size(); }
    [[nodiscard]] std::optional<Problem> namesProblem(const NamesRead& names, const char* key) const;
    [[nodiscard]] std::optional<Problem> sideProblem(const SideRead& side) const;

    std::string m_name;
    int m_largestN;
    const BlockReader* m_reader = nullptr;
    bool m_again = false;

    // The containers open around the next value, outermost first, the keys each object has
    // (with their lines), and how many values those up to depth 4 hold so far.
    std::vector<bool> m_isObject;
    std::vector<std::map<std::string, std::int64_t>> m_keys;
    std::array<std::size_t, 5> m_count{};
    Member m_member = Member::Other;
    Pending m_pending;

    std::optional<RepeatedKey> m_repeatedKey;
    std::optional<std::string> m_syntaxError;
    bool m_rootIsObject = false;
    std::string m_rootType;
    std::optional<std::pair<std::string, std::int64_t>> m_unknownKey; // the first by its text, as a map orders keys
    bool m_nGiven = false;
    std::optional<int> m_n;
    std::string m_nShown;
    NamesRead m_menNames;
    NamesRead m_womenNames;
    SideRead m_men{.key = "men", .other = "woman"};
    SideRead m_women{.key = "women", .other = "man"};
    bool m_sourceGiven = false;
    std::optional<std::string> m_source;
    std::string m_sourceShown;
};

} // namespace stablematch::json
