// Popovers in the application's accessibility tree. Qt leaves Qt::Popup windows out of the
// application's children, so a screen reader walking the tree never meets a popover's fields;
// this root lists every shown popup after the ordinary windows.
#pragma once

namespace DesignSystem::AccessiblePopovers {

// Once per process, before the first window: the root is built the first time it is asked for.
void install();

} // namespace DesignSystem::AccessiblePopovers
