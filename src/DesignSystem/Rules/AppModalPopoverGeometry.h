// Where the window-level modal popover puts its card: below the control that opened it, or
// above when it does not fit below, its right edge on the control's, and never closer than 12
// points to the window's edges, the left and top margins winning when the card is too big.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace AppModalPopoverGeometry {

inline constexpr qreal margin = 12;
inline constexpr qreal gap = 8;

// The card's top-left corner in window coordinates (origin top-left, y downwards).
QPointF origin(const QSizeF& window, const QRectF& anchor, const QSizeF& menu);

// The card's size for the requested width and the content's natural height.
QSizeF cardSize(const QSizeF& window, qreal width, qreal contentHeight);

} // namespace AppModalPopoverGeometry
