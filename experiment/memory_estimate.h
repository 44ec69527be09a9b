#pragma once

#include "experiment/experiment.h"

#include <cstddef>
#include <string>

namespace stablematch {

// Bytes per cell of the n × n tables that one thread of an experiment holds at its peak while it
// runs an instance: the swap method and Gale–Shapley alone, then with the lattice, then with the
// dynamics (which run after the lattice is done with, so that the larger of the two counts).
struct BytesPerCell {
    std::size_t swaps;
    std::size_t lattice;
    std::size_t dynamics;
};

// The uniform model draws straight into the engine's tables (two rank matrices and the men's
// lists, ranks in 16 bits: 6) beside which the swap loop builds its index (2); the lattice adds
// the instance's own copy (4) and the analysis' lists, the dynamics their transposed ranks and
// their index of blocking pairs. Peaks of virtual size (which the address-space check needs;
// the resident size was no larger) less the process's own, at n = 4000 to 10000, in bytes per
// cell: 7.0, with the lattice 12.8, with the dynamics 14.0.
inline constexpr BytesPerCell UniformBytesPerCell{8, 14, 16};
// The other models draw an instance (4) and copy it into the tables (6) before the swap loop's
// index exists, and with the lattice their instances may take more than uniform ones. The
// largest peaks, all with masterlist (P from 0.7 to 0.95; mallows and euclidean stay near
// uniform's with the lattice), in bytes per cell: 10.0, with the lattice 18.4, with the
// dynamics 14.4.
inline constexpr BytesPerCell ModelBytesPerCell{11, 20, 16};

// The memory one thread of an experiment of this plan holds while it runs an instance of size
// n, in bytes, rounded up from the figures above; the swap history adds 16 bytes per swap
// before the cycle is found, which stays small beside these at the sizes where they matter.
[[nodiscard]] std::size_t bytesPerInstance(const ExperimentPlan& plan, int n);

// "1.6 GB", "310 MB", "24 kB": a number of bytes for a message.
[[nodiscard]] std::string memoryText(std::size_t bytes);

} // namespace stablematch
