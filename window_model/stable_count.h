#pragma once

#include "analysis/rotation_poset.h"

#include <cstddef>
#include <cstdint>

namespace stablematch {

// How many stable matchings an instance has, counted without visiting them.
struct StableCount {
    std::uint64_t count = 0;
    bool exact = true; // false: the count ran past its budget or past 64 bits, and count is 0
};

// Past this many steps the count gives up: an exact count of closed sets is hard in general,
// and a poset that needs more would keep the window waiting.
inline constexpr std::size_t StableCountSteps = 200000;

// The number of closed sets of the rotation poset, which is the number of stable matchings
// (each closed set gives one). A set of rotations splits into parts no order relation joins,
// whose counts multiply; within a part, the sets without a rotation r are those of the part
// less r and everything after it, and the sets with r those of the part less r and everything
// before it. Parts met before are looked up, not counted again. Exact unless more than
// maxSteps parts had to be counted or the count does not fit in 64 bits.
[[nodiscard]] StableCount countStableMatchings(const RotationPoset& poset, std::size_t maxSteps = StableCountSteps);

} // namespace stablematch
