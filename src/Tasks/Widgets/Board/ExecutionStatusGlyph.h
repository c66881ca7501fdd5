// The drawing of an execution status, one per status and tinted: a ring for to do, a half-strong
// ring for in progress, an octagon with an exclamation mark for blocked and a filled disc with a
// check for done. The glyph is drawn centred in a square frame whose side is the visible
// diameter × 24 / 17; the line width is a tenth of the visible diameter.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/ExecutionStatus.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <optional>

class QPainter;

namespace ExecutionStatusGlyph {

qreal frameSide(qreal visibleDiameter);
qreal lineWidth(qreal visibleDiameter);
// The frame of a glyph of `visibleDiameter` centred on `center`.
QRectF frame(const QPointF& center, qreal visibleDiameter);

// Paints the glyph of `status` centred in `frame` (its visible diameter is the frame's shorter
// side × 17 / 24), in `tint` or, without one, in the status colour of `scheme`.
void paint(QPainter& painter, const QRectF& frame, ExecutionStatus status,
           DesignSystem::ColorScheme scheme, const std::optional<QColor>& tint = std::nullopt);

// The glyph itself is silent to assistive technology; where a glyph stands alone for a status,
// this is what it says.
QString accessibilityText(ExecutionStatus status);

// The two shapes the glyph and the status menu draw with.
QPainterPath octagonPath(const QRectF& rect);
QPainterPath checkmarkPath(const QRectF& rect);

} // namespace ExecutionStatusGlyph
