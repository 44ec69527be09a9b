#pragma once

namespace stablematch {

// Makes every LatticeView a list to a screen reader, with an item per node of its diagram:
// each item's name and description are the node's (LatticeView::Node), its state says
// whether it is selected and whether it has the focus, and the view's value is the name of the
// node the keyboard is on. Installs Qt's factory once; later calls do nothing.
void installLatticeAccessibility();

} // namespace stablematch
