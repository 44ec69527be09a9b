#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stablematch {

// A number read from one of the boxes, or why it cannot be used.
struct BoxReading {
    int value = 0;
    std::string error; // empty when value is usable

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// The text without leading and trailing blanks.
[[nodiscard]] std::string_view trimmed(std::string_view text);

// n from Text1: a decimal number (a fraction and an exponent allowed), rounded down, from 1
// to 119. "7.8" gives 7, " 5 " gives 5.
[[nodiscard]] BoxReading readMatrixSize(std::string_view text);

// The swap limit from Text2: a decimal number rounded to the nearest whole number, a half
// going to the even neighbour ("2.5" gives 2, "3.5" gives 4), within the 16-bit signed range.
[[nodiscard]] BoxReading readMaxSwaps(std::string_view text);

} // namespace stablematch
