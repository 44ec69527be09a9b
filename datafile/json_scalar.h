#pragma once

// A json value that holds no other, as the parser hands it over, and how a message shows it.
#include <cstdint>
#include <string>

namespace stablematch::json {

// A value that holds no other: what a message needs of it.
struct Scalar {
    enum class Kind { Null, Boolean, Negative, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t negative = 0;         // Negative: below zero, or 0 written "-0"
    std::uint64_t whole = 0;           // Unsigned
    const std::string* text = nullptr; // Float as written; String's value
};

// Text of any length for a message: its first 60 characters, then "..." (and the closing
// quote of text in double quotes).
[[nodiscard]] std::string cutShort(std::string text);
// A key or name for a message, in double quotes as JSON writes it, cut short.
[[nodiscard]] std::string quotedKey(const std::string& key);
// A value for a message: a number as the file wrote it ("3e0", "-0"), anything else as JSON.
[[nodiscard]] std::string shown(const Scalar& value);
// "null", "boolean", "number" or "string".
[[nodiscard]] const char* typeName(const Scalar& value);

} // namespace stablematch::json
