#include "run/box_reading.h"

#include "text/number_text.h"

#include <cmath>
#include <optional>
#include <string>

namespace stablematch {

namespace {

// Why a box's trimmed text is not a number. Blanks inside it are named: only those before
// and after the number are ignored, and "1 1 9" should not look like a typing slip we missed.
std::string notANumber(const std::string& what, std::string_view number)
{
    const bool blankInside = number.find_first_of(" \t") != std::string_view::npos;
    return what + " must be a number, not '" + std::string(number) + "'"
           + (blankInside ? "; blanks are ignored only before and after it" : "") + ". ";
}

} // namespace

Expected<int> readMatrixSize(std::string_view text)
{
    constexpr int lowest = MatrixSizeSetting.lowest;
    constexpr int highest = MatrixSizeSetting.highest;
    const std::string wanted = "Enter " + MatrixSizeSetting.domain() + ".";
    const std::string_view number = trimmed(text);
    if (number.empty())
        return fail("The matrix size n is empty. " + wanted);
    const std::optional<double> value = parseDecimal(number);
    if (!value)
        return fail(notANumber("The matrix size n", number) + wanted);
    const double size = std::floor(*value);
    if (!(size >= lowest && size <= highest))
        return fail("The matrix size n must be from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not "
                    + std::string(number) + ". " + wanted);
    return static_cast<int>(size);
}

Expected<int> readMaxSwaps(std::string_view text)
{
    constexpr int lowest = BoxMaxSwapsSetting.lowest;
    constexpr int highest = BoxMaxSwapsSetting.highest;
    const std::string wanted = "Enter " + BoxMaxSwapsSetting.domain() + ".";
    const std::string_view number = trimmed(text);
    if (number.empty())
        return fail("The number of max swaps is empty. " + wanted);
    const std::optional<double> value = parseDecimal(number);
    if (!value)
        return fail(notANumber("The number of max swaps", number) + wanted);
    // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
    const double limit = std::nearbyint(*value);
    if (!(limit >= lowest && limit <= highest))
        return fail("The number of max swaps must be from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not "
                    + std::string(number) + ". " + wanted);
    return static_cast<int>(limit);
}

} // namespace stablematch
