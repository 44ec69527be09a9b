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

} // namespace stablematch
