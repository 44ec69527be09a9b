/*
 * Checks and applies single edits to an instance: one rank typed into a row, one person's name, or
 * a whole preference list typed as text. Each edit reports an outcome value that the caller puts
 * into words. editRank keeps a row a permutation by swapping with the cell that held the new rank,
 * and isRankRow tests that property. ranksFromList and listFromRanks convert between a row of
 * ranks and a comma-separated list of names or numbers, with personOfEntry resolving each entry.
 * firstNameLinesCannotKeep tests each name by writing and reading back a names block through the
 * datafile functions.
 */
#include "window_model/instance_edit.h"

#include "text/number_text.h"

#include <algorithm>
#include <charconv>

namespace stablematch {

namespace {

// True only for a non-empty run of ASCII digits, so "", "+3", " 3" and "3.0" all fail.
bool isWholeNumber(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Folds only A to Z, so bytes outside ASCII letters, including UTF-8 sequences, compare as
    // they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

// The person (from 1) an entry of a list names, or 0 for nobody.
int personOfEntry(std::string_view entry, const std::vector<std::string>& others, int n)
{
    // A digit string is always read as a number, never as a name, which is why editName refuses
    // digit-only names; digits that overflow int fail from_chars and give 0.
    if (isWholeNumber(entry)) {
        int number = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
        return error == std::errc() && end == entry.data() + entry.size() && number >= 1 && number <= n ? number : 0;
    }
    // An exact match wins before any case-blind comparison, so "Ann" finds "Ann" even when "ANN"
    // is also present.
    const auto exact = std::ranges::find(others, entry);
    if (exact != others.end())
        return static_cast<int>(exact - others.begin()) + 1;
    int found = 0;
    // Only the first n names are searched, and blank names are skipped so an entry can never match
    // an unnamed person.
    for (std::size_t at = 0; at < others.size() && static_cast<int>(at) < n; ++at) {
        if (!others[at].empty() && sameIgnoringAsciiCase(others[at], entry)) {
            if (found != 0)
                return 0; // two names differ only in case: neither is meant more than the other
            found = static_cast<int>(at) + 1;
        }
    }
    return found;
}

} // namespace

RankEdit editRank(std::span<Rank> row, int column, std::string_view text)
{
    // Blanks around the number are dropped before the digit test, so " 3 " reads as 3.
    const std::string_view digits = trimmed(text);
    RankEdit edit;
    if (!isWholeNumber(digits)) {
        edit.outcome = RankEditOutcome::NotAWholeNumber;
        return edit;
    }
    const int n = static_cast<int>(row.size());
    int rank = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    // A digit string too large for int sets error and is reported as rank 0; otherwise the value
    // read, such as 7 in a row of 5, is reported with OutOfRange.
    if (error != std::errc() || end != digits.data() + digits.size() || rank < 1 || rank > n) {
        edit.outcome = RankEditOutcome::OutOfRange;
        edit.rank = error == std::errc() ? rank : 0;
        return edit;
    }
    edit.rank = rank;
    // column counts from 1 and must be within 1..n.
    Rank& cell = row[static_cast<std::size_t>(column - 1)];
    // Same rank as now: the outcome stays Unchanged, with rank filled in.
    if (cell == rank)
        return edit;
    // Example: row {2,1,3}, column 1, text "3": the holder is column 3, which takes 2, and column
    // 1 takes 3, giving {3,1,2} with swappedColumn 3 and swappedRank 2.
    const auto holder = std::ranges::find(row, static_cast<Rank>(rank));
    if (holder == row.end()) {
        // Only possible in a row that was not a permutation; the cell alone changes.
        cell = static_cast<Rank>(rank);
        edit.outcome = RankEditOutcome::Set;
        return edit;
    }
    *holder = cell;
    edit.outcome = RankEditOutcome::Swapped;
    edit.swappedColumn = static_cast<int>(holder - row.begin()) + 1;
    // Read after the holder took it and before cell is overwritten, so this is the cell's old
    // rank.
    edit.swappedRank = cell;
    cell = static_cast<Rank>(rank);
    return edit;
}

bool isRankRow(std::span<const Rank> row)
{
    const auto n = row.size();
    // seen is indexed by rank with slot 0 unused; a repeat, zero, negative or above-n rank returns
    // false at once, and an empty row passes.
    std::vector<bool> seen(n + 1, false);
    for (const Rank rank : row) {
        if (rank < 1 || static_cast<std::size_t>(rank) > n || seen[static_cast<std::size_t>(rank)])
            return false;
        seen[static_cast<std::size_t>(rank)] = true;
    }
    return true;
}

NameEdit editName(std::vector<std::string>& names, int n, int person, std::string_view text)
{
    NameEdit edit;
    const std::string_view name = trimmed(text);
    // Names are written one per line, so bytes below 0x20 and DEL are refused; bytes from 0x80 up
    // pass.
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        edit.outcome = NameEditOutcome::Control;
        return edit;
    }
    // A digit-only name would be read back by personOfEntry as a person's number.
    if (isWholeNumber(name)) {
        edit.outcome = NameEditOutcome::Number;
        return edit;
    }
    edit.name = std::string(name);
    const auto at = static_cast<std::size_t>(person - 1);
    // Same name as now, blank for blank included, gives Unchanged and leaves names at its size.
    if (at < names.size() && names[at] == edit.name)
        return edit;
    // Blank means unnamed and may repeat, so only a non-empty name is checked against the others.
    if (!name.empty()) {
        for (std::size_t other = 0; other < names.size(); ++other) {
            if (other != at && names[other] == edit.name) {
                edit.outcome = NameEditOutcome::Taken;
                edit.takenBy = static_cast<int>(other) + 1;
                edit.name.clear();
                return edit;
            }
        }
    }
    // Clearing a name while nobody is named leaves names empty instead of filling it with n
    // blanks.
    if (name.empty() && names.empty())
        return edit;
    // The first name given grows an empty list to n entries; a list already of n entries keeps its
    // size.
    names.resize(static_cast<std::size_t>(n));
    names[at] = edit.name;
    edit.outcome = NameEditOutcome::Set;
    return edit;
}

ListEdit ranksFromList(std::string_view text, const std::vector<std::string>& others, int n)
{
    ListEdit edit;
    // Every rank starts at 0, meaning not yet given; a negative n gives an empty row.
    edit.ranks.assign(static_cast<std::size_t>(std::max(0, n)), 0);
    Rank next = 1;
    while (true) {
        // When no comma is left, find gives npos and substr takes the rest, so the last entry runs
        // to the end.
        const std::size_t comma = text.find(',');
        const std::string_view entry = trimmed(text.substr(0, comma));
        if (!entry.empty()) {
            const int person = personOfEntry(entry, others, n);
            if (person == 0) {
                edit.outcome = ListEditOutcome::Unknown;
                edit.entry = std::string(entry);
                edit.ranks.clear();
                return edit;
            }
            Rank& rank = edit.ranks[static_cast<std::size_t>(person - 1)];
            // A nonzero rank means this person appeared earlier; this is reported at once, before
            // any later fault.
            if (rank != 0) {
                edit.outcome = ListEditOutcome::Twice;
                edit.person = person;
                edit.ranks.clear();
                return edit;
            }
            // Ranks follow the non-empty entries in order: "B, , A" gives B rank 1 and A rank 2.
            rank = next++;
        }
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Counting down leaves person at the lowest missing number: with 2 and 4 left out it ends at
    // 2, with missing 2.
    for (int person = n; person >= 1; --person) {
        if (edit.ranks[static_cast<std::size_t>(person - 1)] == 0) {
            edit.outcome = ListEditOutcome::Missing;
            edit.person = person;
            ++edit.missing;
        }
    }
    // ranks is kept only on Read, so a non-empty ranks is a complete row.
    if (edit.outcome != ListEditOutcome::Read)
        edit.ranks.clear();
    return edit;
}

std::string listFromRanks(std::span<const Rank> row, const std::vector<std::string>& others)
{
    // byRank inverts the row, so byRank[r] is the person given rank r; ranks outside 1..n are
    // skipped, and a rank nobody holds stays 0 and is written as "0".
    std::vector<int> byRank(row.size() + 1, 0);
    for (std::size_t at = 0; at < row.size(); ++at)
        if (row[at] >= 1 && static_cast<std::size_t>(row[at]) <= row.size())
            byRank[static_cast<std::size_t>(row[at])] = static_cast<int>(at) + 1;
    std::string list;
    for (std::size_t rank = 1; rank < byRank.size(); ++rank) {
        const int person = byRank[rank];
        const auto at = static_cast<std::size_t>(person - 1);
        if (rank > 1)
            list += ", ";
        // Example: row {2,1} with names {"Ann", ""} gives "2, Ann", because person 2 holds rank 1
        // and has no name.
        list += person >= 1 && at < others.size() && !others[at].empty() ? others[at] : std::to_string(person);
    }
    return list;
}

std::optional<SidePerson> firstNameLinesCannotKeep(const PeopleNames& names, int n)
{
    // Each name is written alone, in a names block where everyone else is unnamed, and read
    // back: what the reader makes of it is what a saved file would give.
    for (const bool woman : {false, true}) {
        const std::vector<std::string>& side = woman ? names.women : names.men;
        for (std::size_t at = 0; at < side.size(); ++at) {
            if (side[at].empty())
                continue;
            // Only this person is named in alone, so any change on reading back comes from this
            // name alone.
            std::vector<std::string> alone(static_cast<std::size_t>(n));
            alone[at] = side[at];
            const PeopleNames written = woman ? PeopleNames{{}, alone} : PeopleNames{alone, {}};
            const Expected<PeopleNames> read = readNamesBlock(namesBlock(written, n, "\n"), "names", n);
            // A read error or any difference marks this person; men are checked before women, each
            // side in number order.
            if (!read || *read != written)
                return SidePerson{woman, static_cast<int>(at) + 1};
        }
    }
    return std::nullopt;
}

} // namespace stablematch
