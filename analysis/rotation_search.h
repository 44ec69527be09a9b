#pragma once

#include "analysis/preference_lists.h"
#include "analysis/rotation_poset.h"

namespace stablematch {

// The rotations met on the way from a stable matching down to the women-optimal one, in
// the order they were eliminated, with each man's rotations and partners along the way.
struct RotationSearch {
    std::vector<Rotation> rotations;
    std::vector<std::vector<int>> rotationsOfMan;
    std::vector<std::vector<int>> partnersOfMan;
    Matching womenOptimal;
};

// Gusfield & Irving's walk: follow each man to the man holding the first woman below his
// partner who would take him, until the walk closes a cycle (an exposed rotation, which is
// eliminated at once) or reaches a man who can move no further. Expects a stable matching.
// Reads each man's list from his partner in start on (windows from start will do). stop: see
// StopToken (lists built with a stop that was requested are never read).
[[nodiscard]] RotationSearch searchRotations(PreferenceLists& lists, const Matching& start, StopToken stop = {});

} // namespace stablematch
