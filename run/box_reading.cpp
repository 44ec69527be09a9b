#include "run/box_reading.h"

#include "engine/preference_tables.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace stablematch {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal notation only: an optional sign, digits with an optional fraction, an
// optional exponent. No hexadecimal, "inf" or "nan", which a user never means here.
std::optional<double> parseDecimal(std::string_view text)
{
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - start;
    };
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = digitsFrom(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digitsFrom(i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0;
    const std::string_view number = text.substr(numberStart);
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // An absurd exponent: far too large, or so small that the number is zero.
        const bool tiny = number.find("e-") != std::string_view::npos
                          || number.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc{})
        return std::nullopt;
    return negative ? -value : value;
}

BoxReading refuse(std::string message) { return {0, std::move(message)}; }

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

BoxReading readMatrixSize(std::string_view text)
{
    const std::string wanted = "Enter a whole number from 1 to " + std::to_string(MaxPeople) + ".";
    const std::string_view number = trimmed(text);
    if (number.empty())
        return refuse("The matrix size n is empty. " + wanted);
    const std::optional<double> value = parseDecimal(number);
    if (!value)
        return refuse("The matrix size n must be a number, not '" + std::string(number) + "'. " + wanted);
    const double size = std::floor(*value);
    if (!(size >= 1 && size <= MaxPeople))
        return refuse("The matrix size n must be from 1 to " + std::to_string(MaxPeople) + ", not "
                      + std::string(number) + ". " + wanted);
    return {static_cast<int>(size), {}};
}

BoxReading readMaxSwaps(std::string_view text)
{
    constexpr int lowest = std::numeric_limits<std::int16_t>::min();
    constexpr int highest = std::numeric_limits<std::int16_t>::max();
    const std::string wanted =
        "Enter a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ".";
    const std::string_view number = trimmed(text);
    if (number.empty())
        return refuse("The number of max swaps is empty. " + wanted);
    const std::optional<double> value = parseDecimal(number);
    if (!value)
        return refuse("The number of max swaps must be a number, not '" + std::string(number) + "'. " + wanted);
    // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
    const double limit = std::nearbyint(*value);
    if (!(limit >= lowest && limit <= highest))
        return refuse("The number of max swaps must be from " + std::to_string(lowest) + " to "
                      + std::to_string(highest) + ", not " + std::string(number) + ". " + wanted);
    return {static_cast<int>(limit), {}};
}

} // namespace stablematch
