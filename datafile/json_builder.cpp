/*
 * Builds a JsonInstance straight from nlohmann's SAX events, without building a DOM. Events
 * forwards each event to InstanceBuilder together with the BlockReader, which supplies line
 * numbers and the remaining input size. The builder keeps a stack of container kinds, a count of
 * elements per depth and a key map per open object. valueAt routes each value by depth: the root
 * at 0, top-level members at 1, list or name entries at 2, and rank entries at 3. Sides whose fill
 * is Later can be read in a second pass after startAgain, which then takes only those sides'
 * members.
 */
#include "datafile/json_builder.h"

#include <nlohmann/json.hpp>

namespace stablematch::json {

using Json = nlohmann::json;

// Each callback returns the builder's answer. Returning false stops sax_parse, and that is how a
// repeated key or a syntax error ends the parse.
class InstanceBuilder::Events final : public nlohmann::json_sax<Json> {
public:
    Events(InstanceBuilder& builder, const BlockReader& reader) : m_builder(builder), m_reader(reader) {}

    bool null() override { return scalar(Scalar{}); }
    bool boolean(bool value) override { return scalar(Scalar{.kind = Scalar::Kind::Boolean, .boolean = value}); }
    bool number_integer(number_integer_t value) override
    {
        // When parsing, nlohmann reports a non-negative integer through number_unsigned, so this
        // path carries only negatives.
        return scalar(Scalar{.kind = Scalar::Kind::Negative, .negative = value});
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return scalar(Scalar{.kind = Scalar::Kind::Unsigned, .whole = value});
    }
    bool number_float(number_float_t, const string_t& text) override
    {
        // Scalar holds a pointer to the parser's number text rather than a copy, so the number can
        // be shown as written.
        return scalar(Scalar{.kind = Scalar::Kind::Float, .text = &text});
    }
    bool string(string_t& value) override { return scalar(Scalar{.kind = Scalar::Kind::String, .text = &value}); }
    bool binary(binary_t&) override { return false; } // never made from text
    bool start_object(std::size_t) override { return m_builder.open(true, m_reader); }
    bool key(string_t& key) override { return m_builder.key(key, m_reader); }
    bool end_object() override { return m_builder.close(); }
    bool start_array(std::size_t) override { return m_builder.open(false, m_reader); }
    bool end_array() override { return m_builder.close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        return m_builder.syntaxError(error.what());
    }

private:
    bool scalar(const Scalar& value) { return m_builder.scalar(value, m_reader); }

    InstanceBuilder& m_builder;
    const BlockReader& m_reader;
};

namespace {

// A list or object by its brackets, however deep it goes.
std::string brackets(bool isObject, bool empty)
{
    if (isObject)
        return empty ? "{}" : "{...}";
    return empty ? "[]" : "[...]";
}

} // namespace

std::optional<Problem> InstanceBuilder::read(Input& input)
{
    bool parsed = false;
    if (input.rewind()) {
        BlockReader reader(input);
        Events events(*this, reader);
        // Input is fed through BlockReader, with a null ReaderChar as the end. Parsing runs only
        // if the input could be rewound.
        parsed = Json::sax_parse(ReaderChar(&reader), ReaderChar(nullptr), &events);
    }
    // A problem the input recorded is reported ahead of anything the parse found.
    if (std::optional<Problem> problem = input.problem())
        return problem;
    return problemBeforeLists(parsed);
}

bool InstanceBuilder::scalar(const Scalar& value, const BlockReader& reader)
{
    // Taken before anything is pushed, this is the depth the value itself sits at.
    const std::size_t at = depth();
    valueAt(at, &value, Opened::Nothing, reader);
    // The root has no siblings to count, and levels beyond m_count's size are not tracked.
    if (at >= 1 && at < m_count.size())
        ++m_count[at];
    return true;
}

bool InstanceBuilder::open(bool isObject, const BlockReader& reader)
{
    const std::size_t at = depth();
    valueAt(at, nullptr, isObject ? Opened::Object : Opened::Array, reader);
    if (at >= 1 && at < m_count.size())
        ++m_count[at];
    // Pushed after valueAt, so valueAt sees only the enclosing containers' kinds.
    m_isObject.push_back(isObject);
    if (isObject)
        m_keys.emplace_back();
    // The new container's elements are counted from zero. This also resets the count left over
    // from an earlier sibling container.
    if (at + 1 < m_count.size())
        m_count[at + 1] = 0;
    return true;
}

bool InstanceBuilder::close()
{
    const std::size_t at = depth();
    const bool isObject = m_isObject.back();
    // A value waiting to be shown, such as n given as an object, gets its bracket form now: {}
    // when it had no elements, {...} otherwise.
    if (m_pending.into != nullptr && m_pending.depth == at) {
        *m_pending.into += brackets(isObject, m_count[at] == 0) + m_pending.after;
        m_pending = {};
    }
    // Closing a top-level member's value under an object root: m_count[2] holds its element count,
    // which becomes the names count or the side's row count.
    if (at == 2 && m_rootIsObject) {
        if (NamesRead* list = names())
            list->count = m_count[2];
        else if (SideRead* read = side())
            read->rows = m_count[2];
    } else if (at == 3 && !isObject && m_rootIsObject && !m_isObject[1]) {
        if (SideRead* read = side())
            listEnded(*read);
    }
    if (isObject)
        m_keys.pop_back();
    m_isObject.pop_back();
    return true;
}

bool InstanceBuilder::key(const std::string& key, const BlockReader& reader)
{
    const std::int64_t line = reader.line();
    if (const auto [at, added] = m_keys.back().emplace(key, line); !added) {
        m_repeatedKey = RepeatedKey{key, at->second, line};
        return false;
    }
    // Only root-level keys choose which member the following value belongs to.
    if (depth() == 1)
        m_member = memberOf(key, line);
    return true;
}

bool InstanceBuilder::syntaxError(const std::string& what)
{
    m_syntaxError = what;
    return false;
}

InstanceBuilder::Member InstanceBuilder::memberOf(const std::string& key, std::int64_t line)
{
    if (m_again) // only the sides read again are wanted
        return key == "men" && m_men.readAgain       ? Member::Men
               : key == "women" && m_women.readAgain ? Member::Women
                                                     : Member::Other;
    if (key == "n")
        return Member::N;
    if (key == "men")
        return Member::Men;
    if (key == "women")
        return Member::Women;
    if (key == "men_names")
        return Member::MenNames;
    if (key == "women_names")
        return Member::WomenNames;
    if (key == "source")
        return Member::Source;
    // Of the unknown keys only the alphabetically smallest is kept, with its line, so the one
    // reported does not depend on the order in the file.
    if (!m_unknownKey || key < m_unknownKey->first)
        m_unknownKey.emplace(key, line);
    return Member::Other;
}

InstanceBuilder::SideRead* InstanceBuilder::side()
{
    return m_member == Member::Men ? &m_men : m_member == Member::Women ? &m_women : nullptr;
}

InstanceBuilder::NamesRead* InstanceBuilder::names()
{
    return m_member == Member::MenNames ? &m_menNames : m_member == Member::WomenNames ? &m_womenNames : nullptr;
}

const InstanceBuilder::NamesRead& InstanceBuilder::namesOf(const SideRead& side) const
{
    // Returns the other side's names: the men's side is paired with the women's names.
    return &side == &m_men ? m_womenNames : m_menNames;
}

bool InstanceBuilder::usable(const NamesRead& names) const
{
    // Names count only as an array of exactly n entries with no bad entry, and only once a valid n
    // has been read.
    return names.isArray && m_n && names.count == static_cast<std::size_t>(*m_n) && !names.entryProblem;
}

void InstanceBuilder::valueAt(std::size_t at, const Scalar* value, Opened opened, const BlockReader& reader)
{
    if (at == 0) {
        m_rootIsObject = opened == Opened::Object;
        // The root type is recorded for messages. A root that is not an object stops all routing
        // below.
        m_rootType = value != nullptr ? typeName(*value) : opened == Opened::Array ? "array" : "object";
        return;
    }
    if (!m_rootIsObject)
        return;
    if (at == 1) {
        memberValue(value, opened, reader);
        return;
    }
    if (m_isObject[1]) // the lists and names are arrays; an object's insides are never looked at
        return;
    // valueAt runs before the caller increments, so m_count[2] is the 0-based index of this
    // element. At depth 3 the row's open has already counted it, hence m_count[2] - 1.
    if (at == 2) {
        if (NamesRead* list = names())
            nameEntry(*list, m_count[2], value);
        else if (SideRead* read = side())
            listAt(*read, m_count[2], opened);
    } else if (at == 3 && !m_isObject[2]) {
        if (SideRead* read = side())
            entry(*read, m_count[2] - 1, m_count[3], value);
    }
}

void InstanceBuilder::memberValue(const Scalar* value, Opened opened, const BlockReader& reader)
{
    switch (m_member) {
    case Member::N:
        m_nGiven = true;
        // n counts only as an unsigned integer from 1 to m_largestN. Anything else, including 0 or
        // a negative, is kept as shown text, and a container's text is filled in at its close.
        if (value != nullptr && value->kind == Scalar::Kind::Unsigned && value->whole >= 1
            && value->whole <= static_cast<std::uint64_t>(m_largestN))
            m_n = static_cast<int>(value->whole);
        else if (value != nullptr)
            m_nShown = shown(*value);
        else
            m_pending = {&m_nShown, 2, {}};
        break;
    case Member::Source:
        m_sourceGiven = true;
        if (value != nullptr && value->kind == Scalar::Kind::String)
            m_source = *value->text;
        else if (value != nullptr)
            m_sourceShown = shown(*value);
        else
            m_pending = {&m_sourceShown, 2, {}};
        break;
    case Member::MenNames:
    case Member::WomenNames:
        names()->present = true;
        names()->isArray = opened == Opened::Array;
        break;
    case Member::Men:
    case Member::Women: {
        SideRead& read = *side();
        read.present = true;
        read.isArray = opened == Opened::Array;
        read.typeName = value != nullptr ? typeName(*value) : "object";
        if (read.isArray)
            startSide(read, reader.remaining());
        break;
    }
    case Member::Other:
        break;
    }
}

bool InstanceBuilder::mustReadAgain() const
{
    // A side refused for its length needs no second look.
    const auto again = [this](const SideRead& read) {
        // Dereferences m_n, so it is meant for after a valid n was read.
        return read.fill == Fill::Later && read.isArray && read.rows == static_cast<std::size_t>(*m_n);
    };
    return again(m_men) || again(m_women);
}

void InstanceBuilder::startAgain()
{
    m_again = true;
    // Only parse-position state is reset. Counts need no reset, since open zeroes each level as
    // containers open, and names already read are kept.
    m_isObject.clear();
    m_keys.clear();
    m_member = Member::Other;
    m_pending = {};
    for (SideRead* read : {&m_men, &m_women}) {
        read->readAgain = read->fill == Fill::Later;
        if (read->readAgain)
            *read = SideRead{.key = read->key, .other = read->other, .fill = Fill::Later, .readAgain = true};
    }
}

JsonInstance InstanceBuilder::take()
{
    JsonInstance file;
    // Ranks and names are moved out and m_n is dereferenced, so take is for a successful read,
    // called once.
    file.instance = Instance{*m_n, std::move(m_men.ranks), std::move(m_women.ranks)};
    file.menNames = std::move(m_menNames.names);
    file.womenNames = std::move(m_womenNames.names);
    file.source = m_source.value_or(std::string());
    return file;
}

} // namespace stablematch::json
