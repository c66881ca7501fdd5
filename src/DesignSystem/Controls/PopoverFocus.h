// Where the keyboard goes when a popover opens: its first text field, so a sentence typed at
// once lands there, else its first control that takes Tab focus, else the popover itself. The
// popover's window is activated first, so the keys reach it and not the window beneath. The
// popover answers the arrows, Return and Escape from then on (PopoverKeys).
#pragma once

class QWidget;

namespace DesignSystem {

void focusFirstField(QWidget& popover);

} // namespace DesignSystem
