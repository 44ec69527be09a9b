#include "datafile/json_builder.h"

#include <algorithm>

namespace stablematch::json {

namespace {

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

// A value for a message: a number as the file wrote it ("3e0", "-0"), anything else as JSON.
std::string shown(const Scalar& value)
{
    switch (value.kind) {
    case Scalar::Kind::Null:
        return "null";
    case Scalar::Kind::Boolean:
        return value.boolean ? "true" : "false";
    case Scalar::Kind::Negative:
        return value.negative == 0 ? "-0" : std::to_string(value.negative);
    case Scalar::Kind::Unsigned:
        return std::to_string(value.whole);
    case Scalar::Kind::Float:
        return cutShort(*value.text);
    case Scalar::Kind::String:
        return quotedKey(*value.text);
    }
    return {};
}

const char* typeName(const Scalar& value)
{
    switch (value.kind) {
    case Scalar::Kind::Null:
        return "null";
    case Scalar::Kind::Boolean:
        return "boolean";
    case Scalar::Kind::String:
        return "string";
    default:
        return "number";
    }
}

// A list or object by its brackets, however deep it goes.
std::string brackets(bool isObject, bool empty)
{
    if (isObject)
        return empty ? "{}" : "{...}";
    return empty ? "[]" : "[...]";
}

std::string placeOf(const char* key, std::size_t person) { return std::string(key) + "[" + std::to_string(person) + "]"; }

} // namespace

bool InstanceBuilder::scalar(const Scalar& value)
{
    const std::size_t at = depth();
    valueAt(at, &value, Opened::Nothing);
    if (at >= 1 && at < m_count.size())
        ++m_count[at];
    return true;
}

bool InstanceBuilder::open(bool isObject)
{
    const std::size_t at = depth();
    valueAt(at, nullptr, isObject ? Opened::Object : Opened::Array);
    if (at >= 1 && at < m_count.size())
        ++m_count[at];
    m_isObject.push_back(isObject);
    if (isObject)
        m_keys.emplace_back();
    if (at + 1 < m_count.size())
        m_count[at + 1] = 0;
    return true;
}

bool InstanceBuilder::close()
{
    const std::size_t at = depth();
    const bool isObject = m_isObject.back();
    if (m_pending.into != nullptr && m_pending.depth == at) {
        *m_pending.into += brackets(isObject, m_count[at] == 0) + m_pending.after;
        m_pending = {};
    }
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

bool InstanceBuilder::key(string_t& key)
{
    const std::int64_t line = m_reader->line();
    if (const auto [at, added] = m_keys.back().emplace(key, line); !added) {
        m_repeatedKey = RepeatedKey{key, at->second, line};
        return false;
    }
    if (depth() == 1)
        m_member = memberOf(key, line);
    return true;
}

bool InstanceBuilder::parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error)
{
    m_syntaxError = error.what();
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
    return &side == &m_men ? m_womenNames : m_menNames;
}

bool InstanceBuilder::usable(const NamesRead& names) const
{
    return names.isArray && m_n && names.count == static_cast<std::size_t>(*m_n) && !names.entryProblem;
}

void InstanceBuilder::valueAt(std::size_t at, const Scalar* value, Opened opened)
{
    if (at == 0) {
        m_rootIsObject = opened == Opened::Object;
        m_rootType = value != nullptr ? typeName(*value) : opened == Opened::Array ? "array" : "object";
        return;
    }
    if (!m_rootIsObject)
        return;
    if (at == 1) {
        memberValue(value, opened);
        return;
    }
    if (m_isObject[1]) // the lists and names are arrays; an object's insides are never looked at
        return;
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

void InstanceBuilder::memberValue(const Scalar* value, Opened opened)
{
    switch (m_member) {
    case Member::N:
        m_nGiven = true;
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
            startSide(read);
        break;
    }
    case Member::Other:
        break;
    }
}

void InstanceBuilder::nameEntry(NamesRead& list, std::size_t index, const Scalar* value)
{
    // Past n entries the list is refused for its length, whatever they hold.
    if (!list.isArray || list.entryProblem || (m_n && index >= static_cast<std::size_t>(*m_n)))
        return;
    if (value != nullptr && value->kind == Scalar::Kind::String) {
        if (!list.numberOf.emplace(*value->text, static_cast<int>(index) + 1).second)
            list.entryProblem = "the name " + quotedKey(*value->text) + " is given twice; each person needs a name of their own.";
        else
            list.names.push_back(*value->text);
        return;
    }
    const std::string before = "entry " + std::to_string(index + 1) + " is ";
    const std::string after = ", not a name in double quotes.";
    if (value != nullptr) {
        list.entryProblem = before + shown(*value) + after;
    } else {
        list.entryProblem = before;
        m_pending = {&*list.entryProblem, 3, after};
    }
}

void InstanceBuilder::startSide(SideRead& read)
{
    if (m_again) {
        read.fill = Fill::Now;
    } else if (!m_n) {
        read.fill = m_nGiven ? Fill::Never : Fill::Later;
        return;
    } else {
        const NamesRead& list = namesOf(read);
        read.fill = list.present && !usable(list) ? Fill::Never : Fill::Now;
    }
    if (read.fill != Fill::Now)
        return;
    // The table is sized by what the rest of the text can hold (each entry takes two bytes at
    // the least), so that a short text claiming a large n costs no memory.
    const auto size = static_cast<std::size_t>(*m_n);
    read.ranks.clear();
    read.ranks.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size * size, (m_reader->remaining() + 1) / 2)));
    read.row.assign(size, 0);
}

void InstanceBuilder::listAt(SideRead& read, std::size_t person, Opened opened)
{
    // Past n lists the side is refused for its length, whatever they hold.
    if (read.fill != Fill::Now || read.problem || person >= static_cast<std::size_t>(*m_n))
        return;
    if (opened == Opened::Array) {
        std::ranges::fill(read.row, Rank{0});
        read.rowProblem.reset();
    } else {
        read.problem = ListProblem{ListProblem::Kind::NotAList, placeOf(read.key, person), {}};
    }
}

void InstanceBuilder::listEnded(SideRead& read)
{
    const std::size_t person = m_count[2] - 1;
    if (read.fill != Fill::Now || read.problem || person >= static_cast<std::size_t>(*m_n))
        return;
    if (m_count[3] != static_cast<std::size_t>(*m_n))
        read.problem = ListProblem{ListProblem::Kind::NotAList, placeOf(read.key, person), {}};
    else if (read.rowProblem)
        read.problem = std::move(read.rowProblem);
    else
        read.ranks.insert(read.ranks.end(), read.row.begin(), read.row.end());
}

void InstanceBuilder::entry(SideRead& read, std::size_t person, std::size_t rank, const Scalar* value)
{
    const auto n = static_cast<std::size_t>(m_n.value_or(0));
    // An entry past n, or after a wrong one, cannot be the list's first problem.
    if (read.fill != Fill::Now || read.problem || read.rowProblem || person >= n || rank >= n)
        return;
    std::optional<std::size_t> chosen;
    if (value != nullptr && value->kind == Scalar::Kind::Unsigned && value->whole >= 1 && value->whole <= n) {
        chosen = static_cast<std::size_t>(value->whole);
    } else if (value != nullptr && value->kind == Scalar::Kind::String) {
        const NamesRead& list = namesOf(read);
        if (!list.present && !m_again) { // the names may come later: read the lists again then
            read.fill = Fill::Later;
            read.ranks = RankMatrix();
            return;
        }
        if (const auto named = list.numberOf.find(*value->text); named != list.numberOf.end())
            chosen = static_cast<std::size_t>(named->second);
    }
    // The place is written out only for a problem: most entries are right.
    const auto place = [&] { return placeOf(read.key, person) + "[" + std::to_string(rank) + "]"; };
    if (!chosen) {
        read.rowProblem = ListProblem{ListProblem::Kind::NotAPerson, place(), value != nullptr ? shown(*value) : ""};
        if (value == nullptr)
            m_pending = {&read.rowProblem->shown, 4, {}};
        return;
    }
    Rank& cell = read.row[*chosen - 1];
    if (cell != 0)
        read.rowProblem = ListProblem{ListProblem::Kind::Twice, place(), shown(*value)};
    else
        cell = static_cast<Rank>(rank + 1);
}

std::optional<Problem> InstanceBuilder::problemBeforeLists(bool parsed) const
{
    if (m_repeatedKey)
        return Problem{m_name + ", line " + std::to_string(m_repeatedKey->line) + ": the key " + quotedKey(m_repeatedKey->key)
                       + " is given a second time (first on line " + std::to_string(m_repeatedKey->firstLine)
                       + "); an object holds each key once, so remove one of them."};
    if (!parsed) {
        // A syntax error, or a number too large for any type (out_of_range). The library's
        // text reads "[json.exception.parse_error.101] parse error at line 1, column 2: ...";
        // the bracketed identifier means nothing to a user.
        std::string what = m_syntaxError.value_or("the text ends too early");
        if (const std::size_t bracket = what.find("] "); what.starts_with("[") && bracket != std::string::npos)
            what.erase(0, bracket + 2);
        // The library quotes the text it stopped at, which may be a number of any length.
        if (const std::size_t quote = what.find('\''); quote != std::string::npos && what.size() > quote + 80)
            what = what.substr(0, quote + 61) + "...'";
        return Problem{m_name + " is not valid JSON: " + what + "."};
    }
    if (!m_rootIsObject)
        return Problem{m_name + ": expected a JSON object with the keys \"n\", \"men\" and \"women\", found " + m_rootType + "."};
    if (m_unknownKey)
        return Problem{m_name + ", line " + std::to_string(m_unknownKey->second) + ": unknown key "
                       + quotedKey(m_unknownKey->first)
                       + "; an instance has \"n\", \"men\", \"women\" and optionally \"men_names\", \"women_names\" and "
                         "\"source\"."};
    if (!m_nGiven)
        return Problem{m_name + ": the key \"n\" is missing; it holds the number of people on each side."};
    if (!m_n)
        return Problem{m_name + ", \"n\": the number of people on each side must be a whole number from 1 to "
                       + std::to_string(m_largestN) + ", found " + m_nShown + "."};
    if (std::optional<Problem> problem = namesProblem(m_menNames, "men_names"))
        return problem;
    return namesProblem(m_womenNames, "women_names");
}

std::optional<Problem> InstanceBuilder::namesProblem(const NamesRead& list, const char* key) const
{
    if (!list.present || usable(list))
        return std::nullopt;
    const std::string where = m_name + ", \"" + key + "\": ";
    if (!list.isArray || list.count != static_cast<std::size_t>(*m_n))
        return Problem{where + "expected a list of " + std::to_string(*m_n) + " names, one for each person."};
    return Problem{where + *list.entryProblem};
}

bool InstanceBuilder::mustReadAgain() const
{
    // A side refused for its length needs no second look.
    const auto again = [this](const SideRead& read) {
        return read.fill == Fill::Later && read.isArray && read.rows == static_cast<std::size_t>(*m_n);
    };
    return again(m_men) || again(m_women);
}

void InstanceBuilder::startAgain()
{
    m_again = true;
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

std::optional<Problem> InstanceBuilder::problemInLists() const
{
    if (std::optional<Problem> problem = sideProblem(m_men))
        return problem;
    if (std::optional<Problem> problem = sideProblem(m_women))
        return problem;
    if (m_sourceGiven && !m_source)
        return Problem{m_name + ", \"source\": expected text in double quotes, found " + m_sourceShown + "."};
    return std::nullopt;
}

std::optional<Problem> InstanceBuilder::sideProblem(const SideRead& read) const
{
    const int n = *m_n;
    const bool ofWomen = read.other[0] == 'w';
    if (!read.present)
        return Problem{m_name + ": the key \"" + read.key + "\" is missing; it holds each " + (ofWomen ? "man" : "woman")
                       + "'s preference list."};
    if (!read.isArray || read.rows != static_cast<std::size_t>(n))
        return Problem{m_name + ", \"" + read.key + "\": expected a list of " + std::to_string(n) + " preference lists, found "
                       + (read.isArray ? std::to_string(read.rows) + " entries" : read.typeName) + "."};
    if (!read.problem)
        return std::nullopt;
    const ListProblem& problem = *read.problem;
    const std::string where = m_name + ", " + problem.place + ": ";
    switch (problem.kind) {
    case ListProblem::Kind::NotAList:
        return Problem{where + "expected a list naming all " + std::to_string(n) + " " + (ofWomen ? "women" : "men")
                       + ", best first."};
    case ListProblem::Kind::NotAPerson:
        return Problem{where + "expected a " + read.other + " from 1 to " + std::to_string(n)
                       + (namesOf(read).present ? " or one of their names" : "") + ", found " + problem.shown + "."};
    case ListProblem::Kind::Twice:
        return Problem{where + read.other + " " + problem.shown + " is named twice in this list; each list must name each "
                       + read.other + " exactly once."};
    }
    return std::nullopt;
}

JsonInstance InstanceBuilder::take()
{
    JsonInstance file;
    file.instance = Instance{*m_n, std::move(m_men.ranks), std::move(m_women.ranks)};
    file.menNames = std::move(m_menNames.names);
    file.womenNames = std::move(m_womenNames.names);
    file.source = m_source.value_or(std::string());
    return file;
}

} // namespace stablematch::json
