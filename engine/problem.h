#pragma once

#include <expected>
#include <string>
#include <utility>

namespace stablematch {

// Why something the user asked for cannot be done, in words they can act on: what is wrong,
// where, and what to do about it. Every failure in the program travels as a Problem inside
// an Expected; front ends only show the message.
struct Problem {
    std::string message;
};

template <class T>
using Expected = std::expected<T, Problem>;

// The failure branch of an Expected: `return fail("...");`
[[nodiscard]] inline std::unexpected<Problem> fail(std::string message) { return std::unexpected(Problem{std::move(message)}); }

// Stores a value that was read into its field (a plain one or an optional), or passes on why
// it could not be read, leaving the field as it was: `return store(readX(text), options.x);`
template <class T, class Field>
[[nodiscard]] Expected<void> store(Expected<T> value, Field& into)
{
    if (!value)
        return std::unexpected(std::move(value.error()));
    into = std::move(*value);
    return {};
}

} // namespace stablematch
