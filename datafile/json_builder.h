#pragma once

// The parser's side of reading the json format (json_stream.h): what fills an instance's
// tables from the library parser's events. Its parts: json_builder.cpp follows the structure of
// the text, json_builder_lists.cpp fills the names and the rank tables, and
// json_builder_problems.cpp words what was found wrong.
#include "datafile/json_format.h"
#include "datafile/json_scalar.h"
#include "datafile/json_stream.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stablematch::json {

// Fills an instance from the parser's events as they come: n, the names and "source" are kept,
// each side's lists go into its rank table row by row, and of what is wrong only the first
// problem of each kind is kept, so that the checks can be made at the end in a fixed order,
// whatever the order of the keys. A side whose lists come before n, or before the names they
// use, is read again from the start once those are known (startAgain). Besides, it stops at a
// key that an object holds already, and keeps the line of each key.
//
// The builder holds no reference to a reading: each read() makes its own reader of the input
// and hands it to the builder with each event, so that nothing can point into a reading that
// has ended.
class InstanceBuilder final {
public:
    InstanceBuilder(std::string name, int largestN) : m_name(std::move(name)), m_largestN(largestN) {}

    // Parses input from its first byte into the tables, then gives the first problem found:
    // the input's, when it could not be read; else the first of these found wrong: a key given
    // twice, the syntax, the outermost value, its keys, n, the names.
    [[nodiscard]] std::optional<Problem> read(Input& input);
    // Whether a side's lists must be read again (startAgain, then read) before problemInLists.
    [[nodiscard]] bool mustReadAgain() const;
    // Makes ready to read the text again, taking only the sides that must be read again.
    void startAgain();
    // Then the first wrong in the men's lists, the women's, "source".
    [[nodiscard]] std::optional<Problem> problemInLists() const;
    // The instance, once neither problem is found.
    [[nodiscard]] JsonInstance take();

private:
    // The library parser's handler for one read(): hands its events, and the reader they come
    // from, to the builder.
    class Events;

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

    // The parser's events, each with the reader it comes from, for the line of a key and the
    // bytes still to come.
    bool scalar(const Scalar& value, const BlockReader& reader);
    bool open(bool isObject, const BlockReader& reader);
    bool close();
    bool key(const std::string& key, const BlockReader& reader);
    bool syntaxError(const std::string& what);
    // A value at depth (the containers around it): value when it holds no other, else opened.
    void valueAt(std::size_t depth, const Scalar* value, Opened opened, const BlockReader& reader);
    void memberValue(const Scalar* value, Opened opened, const BlockReader& reader);
    void nameEntry(NamesRead& names, std::size_t index, const Scalar* value);
    // A side's lists begin; its table is sized by what the rest of the text can hold.
    void startSide(SideRead& side, std::uint64_t remaining);
    void listAt(SideRead& side, std::size_t person, Opened opened);
    void listEnded(SideRead& side);
    void entry(SideRead& side, std::size_t person, std::size_t rank, const Scalar* value);
    [[nodiscard]] Member memberOf(const std::string& key, std::int64_t line);
    [[nodiscard]] SideRead* side();
    [[nodiscard]] NamesRead* names();
    [[nodiscard]] const NamesRead& namesOf(const SideRead& side) const;
    [[nodiscard]] bool usable(const NamesRead& names) const;
    [[nodiscard]] std::size_t depth() const { return m_isObject.size(); }
    [[nodiscard]] std::optional<Problem> problemBeforeLists(bool parsed) const;
    [[nodiscard]] std::optional<Problem> namesProblem(const NamesRead& names, const char* key) const;
    [[nodiscard]] std::optional<Problem> sideProblem(const SideRead& side) const;

    std::string m_name;
    int m_largestN;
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
