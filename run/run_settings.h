#pragma once

#include "analysis/settings.h"
#include "engine/preference_tables.h"
#include "engine/setting.h"

#include <cstdint>
#include <limits>

namespace stablematch {

// The settings of a RUN: the window's two boxes, which the console's run command reads the
// same way (box_reading.h). The boxes start with the defaults.

// Text1, "Enter matrix size, n:", starts with this.
inline constexpr int DefaultMatrixSize = 5;

// n in Text1 (read rounded down): the window's tables hold up to MaxPeople people a side.
inline constexpr WholeSetting<int> MatrixSizeSetting{
    .name = "n",
    .defaultValue = DefaultMatrixSize,
    .lowest = 1,
    .highest = MaxPeople,
    .help = "the matrix size box, \"Enter matrix size, n:\" (default \"{default}\"); read like the box: blanks around "
            "the number ignored (blanks inside it are refused), fractions rounded down, {lowest} to {highest}",
};

// The swap limit in Text2 (read rounded half to even), which starts with DefaultMaxSwaps: the
// count it is compared with is a 16-bit signed number, as in the program the window
// re-creates.
inline constexpr WholeSetting<int> BoxMaxSwapsSetting{
    .name = "max-swaps",
    .defaultValue = DefaultMaxSwaps,
    .lowest = std::numeric_limits<std::int16_t>::min(),
    .highest = std::numeric_limits<std::int16_t>::max(),
    .help = "the max swaps box (default \"{default}\"); rounded to the nearest whole number, halves to even, {lowest} "
            "to {highest}. The count is compared with the limit after every step: a limit of 0 stops the run after its "
            "first step when that step makes no swap, and otherwise, like a negative limit, never stops an instance "
            "whose swaps cycle. Ctrl+C stops such a run",
};

} // namespace stablematch
