#pragma once

#include "engine/problem.h"
#include "run/run_settings.h"

#include <string_view>

namespace stablematch {

// n from Text1: a decimal number (a fraction and an exponent allowed), rounded down, within
// MatrixSizeSetting (1 to 119). Blanks before and after the number are ignored, those inside it are not: "7.8"
// gives 7, " 5 " gives 5, "1 1 9" is refused.
[[nodiscard]] Expected<int> readMatrixSize(std::string_view text);

// The swap limit from Text2: a decimal number rounded to the nearest whole number, a half
// going to the even neighbour ("2.5" gives 2, "3.5" gives 4), within BoxMaxSwapsSetting (the
// 16-bit signed range); blanks as for n.
[[nodiscard]] Expected<int> readMaxSwaps(std::string_view text);

} // namespace stablematch
