#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The sentences this layer writes for the window are English patterns with %1, %2, … where
// numbers and names go, each passed through wording() with a context. A front end that shows
// another language installs a translator for them once, at start; without one (the console,
// the tests of this layer) every pattern is its English self.
using WordingTranslator = std::function<std::string(const char* context, const char* english)>;

// Replaces the translator; an empty one restores English. Not for use while another thread
// composes a sentence.
void setWordingTranslator(WordingTranslator translator);

// The pattern in the installed language. Qt's lupdate collects the calls (an alias of its
// QT_TRANSLATE_NOOP, see ui/CMakeLists.txt), so context and english must be string literals.
[[nodiscard]] std::string wording(const char* context, const char* english);

// pattern with each %1 … %9 replaced by the argument of that number; a % followed by anything
// else, or by a number without an argument, stays as it is.
[[nodiscard]] std::string fill(std::string_view pattern, const std::vector<std::string>& arguments);

// count in one of two patterns, the first for exactly 1 ("%1 swap"), the second for any other
// count ("%1 swaps"): the two forms English and German have; a language with more plural forms
// would need Qt's numerus forms here.
[[nodiscard]] std::string counted(long long count, const std::string& one, const std::string& many);

} // namespace stablematch
