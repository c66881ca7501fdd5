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

// The rounded rectangle of roundedPath filled with the painter's brush in bands of whole device
// rows, each laid out once: its two rounded ends and its straight middle a few rows at a time.
// The same pixels as one fill of the path, at the same cost, with none handed to the pool;
// one fill when the painter rotates or shears or a row cannot be cut exactly.
void fillRoundedInBands(QPainter& painter, const QRectF& rect, qreal radius);

} // namespace DesignSystem
