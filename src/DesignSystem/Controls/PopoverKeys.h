// The keys of a popover or a menu made of widgets, as a native menu answers them: Up and Down
// move the keyboard to the previous or next control (round the ends), Return and Enter press
// the focused button, and Escape closes a popover window. Keys a control uses itself (a text
// field's, a list's) stay with it.
#pragma once

class QWidget;

namespace DesignSystem::PopoverKeys {

// Once per popover; a second call changes nothing.
void install(QWidget& popover);
// Whether `widget` is one of the popover's Tab stops now: inside it, shown, enabled and taking
// Tab.
bool takesTabFocus(const QWidget& popover, const QWidget& widget);

} // namespace DesignSystem::PopoverKeys
