// A label inside a control that speaks for it whole (a tile's number and caption, the total in a
// ring): drawn for the eye only. A screen reader reads the control; the label's own interface says
// it is not showing, so the reader neither reads it again nor meets it outside its parent's
// children, which leave it out.
#pragma once

class QWidget;

namespace DesignSystem {

void speakThroughParent(QWidget* part);

} // namespace DesignSystem
