#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The words the window uses for what it finds, each defined once: the help page lists them,
// and the tooltips of the analysis page and its costs table quote them.
struct GlossaryEntry {
    std::string term;
    std::string definition; // a sentence or two, plain text
};

// Every entry, in the order the help page lists them.
[[nodiscard]] const std::vector<GlossaryEntry>& glossary();

// The definition of one term of the glossary (as spelt there, any case), or an empty string
// for a word it does not hold.
[[nodiscard]] std::string definitionOf(std::string_view term);

} // namespace stablematch
