/*
 * Turns what the builder kept while parsing into the one message a reading reports.
 * problemBeforeLists checks a fixed sequence: a repeated key, a failed parse, the outermost value,
 * its keys, n, then each side's names through namesProblem. problemInLists then checks the men's
 * lists, the women's and "source" through sideProblem. Each returns the first problem it meets, so
 * the order of these checks, not the order of the keys in the text, decides which message is
 * given. Every message begins with the input's name, then a line or a path where the builder kept
 * one.
 */
#include "datafile/json_builder.h"

namespace stablematch::json {

std::optional<Problem> InstanceBuilder::problemBeforeLists(bool parsed) const
{
    if (m_repeatedKey)
        return Problem{m_name + ", line " + std::to_string(m_repeatedKey->line) + ": the key " + quotedKey(m_repeatedKey->key)
                       + " is given a second time (first on line " + std::to_string(m_repeatedKey->firstLine)
                       + "); an object holds each key once, so remove one of them."};
    // When the parse failed with no error kept, the message says the text ends too early.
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
        // The quoted text is cut once more than 80 characters follow the first quote: with the
        // quote at index 40 in a 200-character text, the first 101 characters (the quote and 60
        // after it) are kept, then "...'".
        return Problem{m_name + " is not valid JSON: " + what + "."};
    }
    if (!m_rootIsObject)
        return Problem{m_name + ": expected a JSON object with the keys \"n\", \"men\" and \"women\", found " + m_rootType + "."};
    // Of several unknown keys, the first in map order is named, so the same one is reported
    // whatever order the text gives them in.
    if (m_unknownKey)
        return Problem{m_name + ", line " + std::to_string(m_unknownKey->second) + ": unknown key "
                       + quotedKey(m_unknownKey->first)
                       + "; an instance has \"n\", \"men\", \"women\" and optionally \"men_names\", \"women_names\" and "
                         "\"source\"."};
    if (!m_nGiven)
        return Problem{m_name + ": the key \"n\" is missing; it holds the number of people on each side."};
    // n was given but is not a whole number from 1 to largestN; m_nShown shows it as the text
    // wrote it.
    if (!m_n)
        return Problem{m_name + ", \"n\": the number of people on each side must be a whole number from 1 to "
                       + std::to_string(m_largestN) + ", found " + m_nShown + "."};
    // Names are checked only once n is known, since namesProblem compares their count with *m_n.
    if (std::optional<Problem> problem = namesProblem(m_menNames, "men_names"))
        return problem;
    return namesProblem(m_womenNames, "women_names");
}

std::optional<Problem> InstanceBuilder::namesProblem(const NamesRead& list, const char* key) const
{
    // Names that are absent, or that are usable, give no message.
    if (!list.present || usable(list))
        return std::nullopt;
    const std::string where = m_name + ", \"" + key + "\": ";
    // A value that is not an array, or an array of the wrong length, is reported before any bad
    // entry; otherwise the message is worded from the first wrong entry kept while reading.
    if (!list.isArray || list.count != static_cast<std::size_t>(*m_n))
        return Problem{where + "expected a list of " + std::to_string(*m_n) + " names, one for each person."};
    return Problem{where + *list.entryProblem};
}

std::optional<Problem> InstanceBuilder::problemInLists() const
{
    // The men's side is always checked before the women's, whatever order their keys came in.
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
    // *m_n is read unchecked: readInstance calls this only after read, which reports a missing or
    // wrong n first.
    const int n = *m_n;
    // other is "woman" for the men's lists, so ofWomen is true for the men's side.
    const bool ofWomen = read.other[0] == 'w';
    if (!read.present)
        return Problem{m_name + ": the key \"" + read.key + "\" is missing; it holds each " + (ofWomen ? "man" : "woman")
                       + "'s preference list."};
    // With n = 3 and "men" holding two lists, this reads "found 2 entries"; a value that is not an
    // array is named by its type.
    if (!read.isArray || read.rows != static_cast<std::size_t>(n))
        return Problem{m_name + ", \"" + read.key + "\": expected a list of " + std::to_string(n) + " preference lists, found "
                       + (read.isArray ? std::to_string(read.rows) + " entries" : read.typeName) + "."};
    if (!read.problem)
        return std::nullopt;
    const ListProblem& problem = *read.problem;
    const std::string where = m_name + ", " + problem.place + ": ";
    switch (problem.kind) {
    case ListProblem::Kind::NotAList:
        // A list that is not an array, or does not hold n entries, e.g. "men[2]: expected a list
        // naming all 3 women, best first."
        return Problem{where + "expected a list naming all " + std::to_string(n) + " " + (ofWomen ? "women" : "men")
                       + ", best first."};
    // "or one of their names" is added only when that side's names were given.
    case ListProblem::Kind::NotAPerson:
        return Problem{where + "expected a " + read.other + " from 1 to " + std::to_string(n)
                       + (namesOf(read).present ? " or one of their names" : "") + ", found " + problem.shown + "."};
    case ListProblem::Kind::Twice:
        return Problem{where + read.other + " " + problem.shown + " is named twice in this list; each list must name each "
                       + read.other + " exactly once."};
    }
    // Reached only for a kind outside the three, so that every path returns.
    return std::nullopt;
}

} // namespace stablematch::json
