// Small drawing helpers shared by the controls: rounded fills and strokes drawn inside the edge,
// and colour mixing for the brightness effect.
#pragma once

#include "DesignSystem/Tokens/AccentGradient.h"

#include <QPainterPath>

class QPainter;

namespace DesignSystem {

QPainterPath roundedPath(const QRectF& rect, qreal radius);
QPainterPath capsulePath(const QRectF& rect);
// In bands of device rows (fillRoundedInBands), so that a tall shape's fill stays on this thread.
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush);
void fillGradient(QPainter& painter, const QRectF& rect, qreal radius,
                  const AccentGradient& gradient, ColorScheme scheme);
// The full accent gradient under a label in `BrandAccent::foreground`, with the scrim that
// keeps the label at 4.5:1 over the gradient's light end.
void fillAccentUnderLabel(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);
// A border of `width` lying wholly inside `rect`.
void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color,
                  qreal width);
// The keyboard focus ring, 2 points inside `rect`: the accent, or over the accent gradient
// the ink of its labels.
void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme,
                    bool overAccent = false);
// The additive brightness effect on one colour: +b mixes towards white, -b towards black.
QColor withBrightness(const QColor& color, qreal brightness);
// `color` with its opacity multiplied by `opacity`.
QColor faded(QColor color, qreal opacity);
// A switch's capsule and knob: the brand's ink when on, the control outline when off.
void paintSwitch(QPainter& painter, const QRectF& rect, bool on, ColorScheme scheme);

} // namespace DesignSystem
