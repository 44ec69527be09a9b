#pragma once

#include "engine/instance.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace stablematch {

class Transcript;

// A matching line the transcript holds: the greedy matching (the first line after
// "Initial and subsequence matching: "), the matching after one swap, or Gale–Shapley's.
struct KeptMatching {
    enum class Kind { Greedy, Swap, GaleShapley };

    Kind kind = Kind::Greedy;
    std::size_t line = 0; // its index in the transcript
    int swap = 0;         // the swaps made before it; for Gale–Shapley's, the swap method's count
    // The swap method's matching just before it is kept as well, so the two can be compared.
    bool previousKept = false;
};

// Every matching the transcript holds, in order. Each swap's line is numbered by its place
// after the greedy one; past the line that stands for lines let go of (a run that never
// stops), lines are numbered back from the last one, which is the one after swapCount swaps.
// Gale–Shapley's comes last once the run has got that far.
[[nodiscard]] std::vector<KeptMatching> keptMatchings(const Transcript& transcript, int swapCount);

// The matching on a line as myprint writes it: n women's numbers, each from 1 to n, each
// once. Nothing when the line is not such a matching.
[[nodiscard]] std::optional<Matching> readMatchingLine(std::string_view line, int n);

} // namespace stablematch
