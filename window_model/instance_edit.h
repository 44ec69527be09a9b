#pragma once

#include "datafile/instance_names.h"
#include "engine/preference_tables.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// Editing an instance cell by cell so that it stays one: every row of ranks a permutation of
// 1..n, every name on a side its own. The editor shows the outcome in words; nothing here
// writes text for a user.

enum class RankEditOutcome {
    Unchanged,       // the cell already held that rank
    Set,             // only this cell changed (a row of one)
    Swapped,         // the cell that held the rank took this cell's old one
    NotAWholeNumber, // refused: the row is as it was
    OutOfRange,      // refused: a whole number outside 1..n
};

struct RankEdit {
    RankEditOutcome outcome = RankEditOutcome::Unchanged;
    int rank = 0;          // the rank read, when it was a whole number
    int swappedColumn = 0; // Swapped: the column that held the rank, from 1
    int swappedRank = 0;   // Swapped: the rank that column holds now
};

// Puts the rank that text gives (blanks around it allowed) at column (from 1) of row, which
// holds each of 1..n once, n = row.size(); the column that held that rank takes the old rank
// of this one, so the row still holds each rank once. Text that is not a whole number, or is
// outside 1..n, leaves the row as it was.
RankEdit editRank(std::span<Rank> row, int column, std::string_view text);

// Whether each of 1..n appears once in row, n = row.size().
[[nodiscard]] bool isRankRow(std::span<const Rank> row);

enum class NameEditOutcome {
    Unchanged,
    Set,     // the name, or no name when the text was blank
    Control, // refused: a line break, tab or other control character
    Number,  // refused: a whole number, which would read as a person's number
    Taken,   // refused: another person on the same side has that name
};

struct NameEdit {
    NameEditOutcome outcome = NameEditOutcome::Unchanged;
    std::string name; // the name as kept, blanks around it removed
    int takenBy = 0;  // Taken: the person, from 1, who has it
};

// Gives person (from 1) the name text, blanks around it removed; blank text removes the name.
// names holds one entry per person of the side, or is empty when nobody has a name yet, and
// then grows to n entries. A refused name leaves names as they were.
NameEdit editName(std::vector<std::string>& names, int n, int person, std::string_view text);

enum class ListEditOutcome {
    Read,    // every person of the other side once: ranks holds the row
    Unknown, // refused: an entry that is neither a name of the other side nor a number 1..n
    Twice,   // refused: a person given twice
    Missing, // refused: people left out
};

struct ListEdit {
    ListEditOutcome outcome = ListEditOutcome::Read;
    std::vector<Rank> ranks; // Read: the rank given to each person of the other side, person 1 first
    std::string entry;       // Unknown: the entry as typed, blanks around it removed
    int person = 0;          // Twice: the person given twice; Missing: the first one left out (from 1)
    int missing = 0;         // Missing: how many were left out
};

// Reads one person's preference list, first choice first: the people of the other side
// separated by commas, each by name (others holds their names, or none) or by number from 1
// to n, blanks around each allowed, empty entries skipped. A name is matched exactly, else
// without regard to ASCII case when only one name matches so. Each person must be given
// once; the first fault found in the order of the text is the one reported (a person left
// out only once everything typed was read).
[[nodiscard]] ListEdit ranksFromList(std::string_view text, const std::vector<std::string>& others, int n);

// The list a row of ranks gives (row[i] the rank given to person i + 1 of the other side, a
// permutation of 1..n): the people first choice first, each by name when named, else by
// number, separated by ", ". ranksFromList reads it back to the same row, unless a name holds
// a comma.
[[nodiscard]] std::string listFromRanks(std::span<const Rank> row, const std::vector<std::string>& others);

// A person of one side, by number from 1.
struct SidePerson {
    bool woman = false;
    int number = 0;
    friend bool operator==(const SidePerson&, const SidePerson&) = default;
};

// The first man (then woman) whose name the ranks and lists formats cannot keep as it is, or
// nothing when every name would read back unchanged. Those formats write each name as a line
// after the values (see datafile/instance_names.h), so a name that holds a line break, has
// blanks around it, is a bare number or reads as a names heading would come back as another
// name, or not at all; a json file keeps any name. names holds n names a side, or none.
[[nodiscard]] std::optional<SidePerson> firstNameLinesCannotKeep(const PeopleNames& names, int n);

} // namespace stablematch
