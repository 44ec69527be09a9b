#pragma once

namespace stablematch {

// Makes every MatchingGrid a table to a screen reader, its name the widget's accessible
// name and its description what the grid shows now (the matching, its blocking pairs),
// made when asked for: the grid changes with every swap of a run. Installs Qt's factory
// once; later calls do nothing.
void installGridAccessibility();

} // namespace stablematch
