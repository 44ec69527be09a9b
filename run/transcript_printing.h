#pragma once

#include "engine/preference_tables.h"

#include <string_view>

namespace stablematch {

class Transcript;

// The header, the n rows of the matrix, then one empty line.
void printMatrix(Transcript& transcript, std::string_view header, const Table& matrix, int n);

// The current matching (the woman of man 1, man 2, …, man n from pairTable row 2) on one
// line, then one empty line. With n below 1, just the empty line pair.
void myprint(Transcript& transcript, const PreferenceTables& tables, int n);

} // namespace stablematch
