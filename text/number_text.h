#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace stablematch {

// The text without leading and trailing blanks (spaces and tabs).
[[nodiscard]] std::string_view trimmed(std::string_view text);

// Plain decimal notation only: an optional sign, digits with an optional fraction, an
// optional exponent. No hexadecimal, "inf" or "nan", which a user never means here. An
// absurd exponent gives infinity or zero.
[[nodiscard]] std::optional<double> parseDecimal(std::string_view text);

// The whole text as a whole number of type Number in decimal digits (with a minus sign for
// signed types), or nothing when it is anything else or out of Number's range.
template <class Number>
[[nodiscard]] std::optional<Number> wholeNumber(std::string_view text)
{
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "1 rotation", "2 rotations", "0 rotations": the count and the noun in its number. plural
// defaults to singular with an "s".
[[nodiscard]] std::string counted(long long count, std::string_view singular, std::string_view plural = {});

} // namespace stablematch
