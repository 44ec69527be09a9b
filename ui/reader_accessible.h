#pragma once

namespace stablematch {

// What a screen reader reads in the window's own views, beyond their names and descriptions:
// - the results (TranscriptView) are read-only text whose text is the lines in sight, with an
//   event whenever they change (scrolled, or the run printed more);
// - the blocking-pairs chart's value is the count at the swap the grid shows, also added to
//   its description, with an event when the swap changes;
// - a splitter's handle is a separator that says what dragging it does.
// Installs Qt's factory once; later calls do nothing.
void installReaderAccessibility();

} // namespace stablematch
