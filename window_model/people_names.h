#pragma once

#include "datafile/instance_names.h"

#include <cstddef>
#include <string>
#include <vector>

namespace stablematch {

// How the window names a person wherever one appears: by number, and by name beside the
// number when the instance gives one. An instance without names reads exactly as before.
// Names come from outside the program: one that holds characters beyond ASCII (a name written
// right to left among them) is set between U+2068 and U+2069, which keep it from reordering
// the words around it; the marks show as nothing.

// The name of person (from 1) of one side, or an empty string when they have none (a side
// without names has no entries).
[[nodiscard]] const std::string& nameOf(const std::vector<std::string>& side, int person);

// Whether anyone on the side has a name.
[[nodiscard]] bool anyNamed(const std::vector<std::string>& side);

// A person inside a sentence: "3", or "3 (Ann)" when named; the sentence says "man" or
// "woman" before it. A name of more than LongestNameInSentence characters is cut short with
// "…", so that a one-line header or a few lines of explanation still hold their sentence; the
// headings' tooltips and the screen reader's descriptions give it whole.
[[nodiscard]] std::string personInSentence(const std::vector<std::string>& side, int person);

inline constexpr std::size_t LongestNameInSentence = 20;

// A person as a heading of the grid or the pairs view: "3", or "3 Ann" when named.
[[nodiscard]] std::string personHeading(const std::vector<std::string>& side, int person);

// Every named person of the side, one entry each: "1 Adam", "2 Bob", … in order; unnamed
// people are left out. Empty when nobody has a name.
[[nodiscard]] std::vector<std::string> namedPeople(const std::vector<std::string>& side);

} // namespace stablematch
