// The stencil of the current-time line: opaque everywhere, then the card regions painted in
// their paint order, a selected one erasing (destination-out) and any other painting opaque
// again, so the line passes beneath a selected card unless a card above covers it.
#pragma once

#include "Timeline/TimelineCardRegion.h"

#include <QImage>

namespace TimelineCurrentTimeMask {
QImage render(const QSize& size, const QList<TimelineCardRegion>& regions);
// `line` (an image of the line alone) kept only where the mask of `regions` is opaque.
QImage masked(QImage line, const QList<TimelineCardRegion>& regions);
} // namespace TimelineCurrentTimeMask
