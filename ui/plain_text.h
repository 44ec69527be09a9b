#pragma once

#include <QString>

#include <cstddef>

namespace stablematch {

// Text that comes from outside the program (people's names, file names, what was typed) shown
// inside the program's own sentences. Qt takes a tooltip, a label or a message box whose text
// looks like HTML for HTML; a name such as "<b>Al</b>" or "<img src=...>" must be shown as it
// is written, never interpreted.

// A tooltip that shows text exactly as written, its line breaks kept.
[[nodiscard]] QString plainToolTip(const QString& text);

// A name, or anything else from outside, to be set inside a sentence. Text of more than
// LongestInSentence characters gives way in its middle to "…", so that a sentence stays a
// sentence. Text written right to left, or holding the marks that change the direction of
// text (an override, an embedding, an isolate), is isolated on each of its lines, so that it
// is shown as written and cannot reorder the words around it. Any other text is returned as
// it is.
[[nodiscard]] QString inSentence(const QString& text);

inline constexpr std::size_t LongestInSentence = 80;

// A count with its word in the number it takes: one ("%1 rotation") for 1, many ("%1
// rotations") otherwise, the count put in for %1. English and German both have these two
// forms; each is translated whole, as the plain layer's counted() does.
[[nodiscard]] QString countedText(long long count, const QString& one, const QString& many);

} // namespace stablematch
