#pragma once

#include "engine/problem.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace stablematch {

// A whole-number setting the user gives, described once, beside its type, in the layer that
// owns it: its name, its default, its domain and what it does. Front ends add only their
// spelling of the name (the console "--cap", the Python module "cap"), check what they are
// given with check(), and make their help from description(). The defaults are named
// constants beside each definition, so that a front end's signature can state them too.
template <class Number>
    requires std::is_integral_v<Number>
struct WholeSetting {
    std::string_view name; // "cap", "max-swaps": the console's --cap, --max-swaps
    Number defaultValue{};
    Number lowest{};
    Number highest{};
    // highest is only the largest Number, which no one reaches: the domain says "L or more".
    bool openAbove = false;
    // What it does, as a --help entry or a docstring says it, with {default}, {lowest} and
    // {highest} where those values go (see description()).
    std::string_view help;
    // Why values below lowest are refused, when that is not plain: said after the refusal.
    std::string_view whyLowest{};

    [[nodiscard]] constexpr bool contains(Number value) const { return value >= lowest && value <= highest; }

    // "a whole number from 1 to 256", or "a whole number of 1 or more" when openAbove.
    [[nodiscard]] std::string domain() const
    {
        if (openAbove)
            return "a whole number of " + std::to_string(lowest) + " or more";
        return "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    }

    // help with its placeholders filled from this definition.
    [[nodiscard]] std::string description() const
    {
        std::string text(help);
        for (const auto& [placeholder, value] :
             {std::pair<std::string_view, Number>{"{default}", defaultValue}, {"{lowest}", lowest}, {"{highest}", highest}}) {
            const std::string figure = std::to_string(value);
            for (std::size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + figure.size()))
                text.replace(at, placeholder.size(), figure);
        }
        return text;
    }

    // The value, or why not, naming the setting as the front end spells it: "cap must be a
    // whole number of 1 or more, not 0."
    [[nodiscard]] Expected<Number> check(Number value, std::string_view spelled) const
    {
        if (contains(value))
            return value;
        return fail(refusal(spelled, std::to_string(value), value < lowest));
    }

    // "SPELLED must be DOMAIN, not SHOWN", with whyLowest after it when the value was below
    // lowest: the one sentence every reader of this setting refuses a value with.
    [[nodiscard]] std::string refusal(std::string_view spelled, std::string_view shown, bool belowLowest) const
    {
        const bool why = belowLowest && !whyLowest.empty();
        return std::string(spelled) + " must be " + domain() + ", not " + std::string(shown)
               + (why ? ": " + std::string(whyLowest) : std::string()) + ".";
    }
};

// A setting the user gives as a text that the layer owning it reads (a name among a few, a
// list of pairs, a file's name), described once as WholeSetting's are: its name, its default
// as the user writes it, and what it does.
struct TextSetting {
    std::string_view name;         // "order": the console's --order, the Python module's order
    std::string_view defaultValue; // "random"
    // What it does, as a --help entry or a docstring says it, with {default} where the
    // default goes (see description()).
    std::string_view help;

    // help with {default} filled in.
    [[nodiscard]] std::string description() const
    {
        std::string text(help);
        constexpr std::string_view placeholder = "{default}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + defaultValue.size()))
            text.replace(at, placeholder.size(), defaultValue);
        return text;
    }
};

// How the command line, and the experiment CSV's first line that repeats it, spell a
// setting: "--cap".
[[nodiscard]] inline std::string optionName(std::string_view name) { return "--" + std::string(name); }

// A front end's spelling of a setting's name, for the messages of checks that cover several.
using Spelling = std::string (*)(std::string_view name);

} // namespace stablematch
