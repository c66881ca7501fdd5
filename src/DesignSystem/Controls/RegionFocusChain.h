// Tab and Shift+Tab in a window made of regions (a toolbar, a sidebar, a content column, a
// detail column): the keyboard goes through the regions in the order given and through each
// region in reading order, whatever order its widgets were made in, then through what no
// region holds. The controls of a scroll area are read where the area stands, whatever its
// scroll. Widgets are taken as they are at the moment of the key, so rows and chips
// added later fall in their place.
#pragma once

#include <QList>

class QWidget;

namespace DesignSystem::RegionFocusChain {

// The widgets Tab reaches in `window`, in order.
QList<QWidget*> chain(QWidget& window, const QList<QWidget*>& regions);

// The stop after (or before) the one that holds the keyboard, round the ends, or the first (the
// last) when none does; none among no stops.
QWidget* nextStop(const QList<QWidget*>& stops, bool forward);

// Moves the focus one step; false when the window has nothing to take it.
bool moveFocus(QWidget& window, const QList<QWidget*>& regions, bool forward);

} // namespace DesignSystem::RegionFocusChain
