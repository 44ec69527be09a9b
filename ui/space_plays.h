#pragma once

class QAbstractButton;
class QWidget;

namespace stablematch {

// Space plays and pauses a replay page, whichever of its controls has the focus: the slider,
// the grid, the chart, a chooser (which opens with Alt+Down instead) or Play itself. Another
// push button or check box on the page keeps Space, the only key that presses it outside a
// dialog. Space does nothing while Play is disabled (before the first run).
void makeSpacePlay(QWidget& page, QAbstractButton& play);

} // namespace stablematch
