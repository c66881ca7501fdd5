// Translucent fills over a band of rows, a few device rows at a time. Qt's raster engine hands
// a fill of more than about 96 spans (an antialiased rectangle 32 rows high) to its pool
// threads, and a calendar's hour cells or a timeline's full-height rule are many such fills:
// the hand-offs and their wake-ups cost more than the blending. Clipped to strips of whole
// device rows, each fill stays on the painting thread and covers each pixel exactly as when
// drawn at once.
#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace DesignSystem {

// Calls `paint`, which draws `shape`, once per strip of the rows `exposed` shows, clipped to
// it; once unclipped when the painter rotates or shears.
void paintInStrips(QPainter& painter, const QRectF& shape, const QRectF& exposed,
                   const std::function<void()>& paint);

} // namespace DesignSystem
