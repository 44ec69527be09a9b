/*
 * Words values and keys for the builder's messages, keeping each one short.
 */
#include "datafile/json_scalar.h"

#include <nlohmann/json.hpp>

namespace stablematch::json {

std::string cutShort(std::string text)
{
    constexpr std::size_t Longest = 60;
    // A text is cut only when it is longer than 64 characters, so the result is never longer than
    // the original: a quoted 100-character name becomes its first 60 characters, then ...".
    if (text.size() > Longest + 4)
        text = text.substr(0, Longest) + (text.starts_with('"') ? "...\"" : "...");
    return text;
}

std::string quotedKey(const std::string& key)
{
    return cutShort(nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string shown(const Scalar& value)
{
    switch (value.kind) {
    case Scalar::Kind::Null:
        return "null";
    case Scalar::Kind::Boolean:
        return value.boolean ? "true" : "false";
    case Scalar::Kind::Negative:
        // A zero here was written "-0", and is shown that way.
        return value.negative == 0 ? "-0" : std::to_string(value.negative);
    case Scalar::Kind::Unsigned:
        return std::to_string(value.whole);
    case Scalar::Kind::Float:
        return cutShort(*value.text);
    case Scalar::Kind::String:
        return quotedKey(*value.text);
    }
    return {};
}

const char* typeName(const Scalar& value)
{
    switch (value.kind) {
    case Scalar::Kind::Null:
        return "null";
    case Scalar::Kind::Boolean:
        return "boolean";
    case Scalar::Kind::String:
        return "string";
    default:
        // Negative, Unsigned and Float all fall here.
        return "number";
    }
}

} // namespace stablematch::json
