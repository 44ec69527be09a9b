#pragma once

#include "engine/instance.h"
#include "engine/stop_token.h"

#include <array>
#include <optional>
#include <vector>

namespace stablematch {

// A rotation exposed in a stable matching: men x0..x(k-1), each with the woman he holds
// before it is eliminated. Eliminating it gives each man the woman of the next one (the last
// man gets the first man's woman): every man moves down his list, every woman up hers.
struct Rotation {
    std::vector<std::array<int, 2>> pairs; // {man, woman}
    int menChange = 0;                     // what eliminating it adds to the men's rank sum (positive)
    int womenChange = 0;                   // what it adds to the women's rank sum (negative)
};

// The stable matchings of an instance as the closed sets of its rotations (Gusfield &
// Irving): eliminating the rotations of a set that holds every predecessor of each of its
// members, from the men-optimal matching, gives a stable matching, and each stable matching
// comes from exactly one such set. Rotations are numbered in an order in which they can be
// eliminated one after the other, so every predecessor has a smaller number.
struct RotationPoset {
    Matching menOptimal;
    Matching womenOptimal;
    std::vector<Rotation> rotations;
    // The rotations that must be eliminated before each one; together they generate the
    // order (this is not only the covering relation).
    std::vector<std::vector<int>> predecessors;
    std::vector<std::vector<int>> successors;
    // For man m at index m - 1: the rotations that move him, in order, and his partners:
    // the men-optimal one, then the one each of those rotations gives him.
    std::vector<std::vector<int>> rotationsOfMan;
    std::vector<std::vector<int>> partnersOfMan;

    [[nodiscard]] int size() const { return static_cast<int>(rotations.size()); }
};

// Every rotation from menOptimal down to the women-optimal matching, with their order.
// Expects a valid instance and its men-optimal matching. O(n²). stop: see StopToken.
[[nodiscard]] RotationPoset rotationPoset(const Instance& instance, const Matching& menOptimal, StopToken stop = {});

// The stable matching of a closed set; eliminated[r] tells whether rotation r is in it.
[[nodiscard]] Matching matchingOf(const RotationPoset& poset, const std::vector<bool>& eliminated);

// The closed set whose matching this is; nullopt when the matching is not stable.
[[nodiscard]] std::optional<std::vector<bool>> closedSetOf(const RotationPoset& poset, const Matching& matching);

// Whether a matching is the men-optimal stable one: it is stable and, seen from the women's
// side, no rotation is exposed in it, so no stable matching is better for any man. Does not
// use Gale–Shapley, so it can check Gale–Shapley's result. Reads each man's row once and
// O(n log n) of the women's ranks on random instances; no n × n table. stop: see StopToken
// (the answer is then meaningless).
[[nodiscard]] bool isMenOptimal(const Instance& instance, const Matching& matching, StopToken stop = {});

} // namespace stablematch
