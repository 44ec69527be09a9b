#include "experiment/memory_estimate.h"

#include <cstdio>
#include <string>

namespace stablematch {

namespace {

// Bytes per n² cell, with ranks in 16 bits: the engine's rank matrices and maleWork (6) and
// the swap loop's index (2); the lattice adds the instance's own copy (4), its inverse lists
// (4) and the rotation order's table of ints (4). A model other than uniform passes its
// instance (4) through the tables before the swap loop's index exists, so it adds nothing.
// The peak resident memory of one job at n = 3000 was 8.5 bytes a cell (20.6 with the
// lattice), the process's own few megabytes included.
constexpr std::size_t PerCell = 9;
constexpr std::size_t PerCellWithLattice = 21;
// The dynamics run after the lattice is done with; they add a transposed copy of both rank
// matrices (4) to the swap method's tables and the instance. The peak resident memory of one
// job at n = 4000 was 13.6 bytes a cell, the process's own few megabytes included.
constexpr std::size_t PerCellWithDynamics = 15;
constexpr std::size_t Fixed = 1 << 20;

} // namespace

std::size_t bytesPerInstance(int n, bool lattice, bool dynamics)
{
    const auto cells = static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(n + 2);
    return Fixed + cells * (lattice ? PerCellWithLattice : dynamics ? PerCellWithDynamics : PerCell);
}

std::string memoryText(std::size_t bytes)
{
    const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : value < 10 ? "%.1f %s" : "%.0f %s", value, units[unit]);
    return text;
}

} // namespace stablematch
