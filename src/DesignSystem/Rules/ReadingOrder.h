// The order a reader meets boxes on a screen: line by line from the top, left to right within
// a line. A box starts a new line unless its top lies in the upper half of the line's shortest
// box so far, so a field and a chip a pixel apart stay on one line while a tall box beside
// short ones does not swallow the lines below it.
#pragma once

#include <QList>
#include <QRect>

namespace DesignSystem::ReadingOrder {

// The indices of `frames`, in reading order.
QList<int> of(const QList<QRect>& frames);

} // namespace DesignSystem::ReadingOrder
