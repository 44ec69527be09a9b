#include "datafile/json_builder.h"

#include <algorithm>

namespace stablematch::json {

namespace {

std::string placeOf(const char* key, std::size_t person) { return std::string(key) + "[" + std::to_string(person) + "]"; }

} // namespace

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

void InstanceBuilder::startSide(SideRead& read, std::uint64_t remaining)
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
    read.ranks.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size * size, (remaining + 1) / 2)));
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

} // namespace stablematch::json
