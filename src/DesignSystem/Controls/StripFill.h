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

// Calls `paint`, which draws `shape`, once per strip of `rows` device rows that `exposed` shows,
// clipped to it; once unclipped when the painter rotates or shears. 24 rows suit a fill of
// straight edges (three spans a row); a stroke's or a small round shape's rows hold more.
void paintInStrips(QPainter& painter, const QRectF& shape, const QRectF& exposed,
                   const std::function<void()>& paint, int rows = 24);

// The rounded rectangle of roundedPath filled with the painter's brush in bands of whole device
// rows, each laid out once: its two rounded ends and its straight middle a few rows at a time.
// The same pixels as one fill of the path, at the same cost, with none handed to the pool;
// in strips when a row cannot be cut exactly (a capsule), one fill when the painter rotates or
// shears.
void fillRoundedInBands(QPainter& painter, const QRectF& rect, qreal radius);

} // namespace DesignSystem
