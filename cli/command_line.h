#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace stablematch {

// One option from a command line, given as "--name VALUE" or "--name=VALUE".
struct CommandOption {
    std::string name;
    std::string value; // empty for a flag
};

// Reads the command line against the options a command knows: flags take no value, the
// others exactly one, which may start with '-' ("--n -3"). Returns the options in order, or
// nothing with error set for an unknown option, a flag given a value, or a missing value.
[[nodiscard]] std::optional<std::vector<CommandOption>> readCommandLine(const std::vector<std::string>& args,
                                                                        const std::vector<std::string>& flags,
                                                                        const std::vector<std::string>& valued,
                                                                        std::string& error);

// The text as a whole number of type Number, or nothing when it is anything else.
template <class Number>
[[nodiscard]] std::optional<Number> wholeNumber(const std::string& text)
{
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace stablematch
