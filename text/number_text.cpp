#include "text/number_text.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace stablematch {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

    // The syntax is checked above; strtod_l reads the digits in the "C" locale whatever
    // locale the program runs in (a window may use a comma for the decimal point), and
    // rounds correctly. Out of range, it gives infinity or zero, which the callers refuse.
    static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string number(text.substr(numberStart));
    const double value = ::strtod_l(number.c_str(), nullptr, plain);
    return negative ? -value : value;
}

std::string counted(long long count, std::string_view singular, std::string_view plural)
{
    const std::string noun = count == 1       ? std::string(singular)
                             : plural.empty() ? std::string(singular) + "s"
                                              : std::string(plural);
    return std::to_string(count) + " " + noun;
}

} // namespace stablematch
