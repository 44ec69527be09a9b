#include "window_model/instance_edit.h"

#include "text/number_text.h"

#include <algorithm>
#include <charconv>

namespace stablematch {

namespace {

bool isWholeNumber(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

RankEdit editRank(std::span<Rank> row, int column, std::string_view text)
{
    const std::string_view digits = trimmed(text);
    RankEdit edit;
    if (!isWholeNumber(digits)) {
        edit.outcome = RankEditOutcome::NotAWholeNumber;
        return edit;
    }
    const int n = static_cast<int>(row.size());
    int rank = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    if (error != std::errc() || end != digits.data() + digits.size() || rank < 1 || rank > n) {
        edit.outcome = RankEditOutcome::OutOfRange;
        edit.rank = error == std::errc() ? rank : 0;
        return edit;
    }
    edit.rank = rank;
    Rank& cell = row[static_cast<std::size_t>(column - 1)];
    if (cell == rank)
        return edit;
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
    edit.swappedRank = cell;
    cell = static_cast<Rank>(rank);
    return edit;
}

bool isRankRow(std::span<const Rank> row)
{
    const auto n = row.size();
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
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        edit.outcome = NameEditOutcome::Control;
        return edit;
    }
    if (isWholeNumber(name)) {
        edit.outcome = NameEditOutcome::Number;
        return edit;
    }
    edit.name = std::string(name);
    const auto at = static_cast<std::size_t>(person - 1);
    if (at < names.size() && names[at] == edit.name)
        return edit;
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
    if (name.empty() && names.empty())
        return edit;
    names.resize(static_cast<std::size_t>(n));
    names[at] = edit.name;
    edit.outcome = NameEditOutcome::Set;
    return edit;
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
            std::vector<std::string> alone(static_cast<std::size_t>(n));
            alone[at] = side[at];
            const PeopleNames written = woman ? PeopleNames{{}, alone} : PeopleNames{alone, {}};
            const Expected<PeopleNames> read = readNamesBlock(namesBlock(written, n, "\n"), "names", n);
            if (!read || *read != written)
                return SidePerson{woman, static_cast<int>(at) + 1};
        }
    }
    return std::nullopt;
}

} // namespace stablematch
