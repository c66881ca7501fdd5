/*
 * Holds the shared drawing helpers for rounded fills, gradients, inner strokes, focus rings,
 * switches and colour changes. The gradient and accent fills end in fillRounded(), which swaps a
 * horizontal gradient for a cheaper texture where it can, and focus rings go through
 * strokeInside(). The helpers that change pen, brush or hints save and restore the painter, so
 * callers keep their own settings.
 */
#include "DesignSystem/Controls/Painting.h"

#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <optional>

namespace DesignSystem {

QPainterPath roundedPath(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    // Capped at half the shorter side, so the corners never overlap: a radius of 30 on 40 by 20
    // becomes 10.
    const qreal r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath capsulePath(const QRectF& rect)
{
    return roundedPath(rect, qMin(rect.width(), rect.height()) / 2);
}

namespace {

// A gradient running across, left to right, gives each column one colour on every row: worked
// out once for a row of device pixels and laid on as a texture, the fill copies the colours where
// the gradient's would work them out again at each pixel. None under a scale or a turn, or for
// another brush.
std::optional<QBrush> rowTextureOf(const QPainter& painter, const QRectF& rect, const QBrush& brush)
{
    const QTransform device = painter.deviceTransform();
    // The style check comes first because the cast below is only valid for a linear gradient.
    if (brush.style() != Qt::LinearGradientPattern || !brush.transform().isIdentity() ||
        device.type() > QTransform::TxTranslate)
        return std::nullopt;
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    // Only absolute coordinates and a level gradient line give the same colour all the way down a
    // column.
    if (gradient->coordinateMode() != QGradient::LogicalMode ||
        gradient->start().y() != gradient->finalStop().y())
        return std::nullopt;
    // Every column the shape's antialiased edge may touch.
    const QRect columns = device.mapRect(rect).toAlignedRect().adjusted(-1, 0, 1, 0);
    if (columns.isEmpty())
        return std::nullopt;
    QImage row(columns.width(), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    // The gradient is placed relative to the brush origin, so the row painter needs the same
    // origin to give the same colours.
    const QPointF origin = painter.brushOrigin();
    {
        QPainter rowPainter(&row);
        // Moves the first wanted device column to pixel 0 of the row. With a translation of 5 and
        // a rect from x 10 to 50, the columns start at 14 and are 42 wide.
        rowPainter.setTransform(device *
                                QTransform::fromTranslate(-columns.left(), -columns.top()));
        rowPainter.setBrushOrigin(origin);
        rowPainter.fillRect(
            QRectF(columns.left() - device.dx(), columns.top() - device.dy(), columns.width(), 1),
            brush);
    }
    QBrush texture(row);
    // Puts pixel 0 back on its column in logical units, 14 - 5 = 9 in that case. The origin is
    // subtracted because the painter adds it again when it lays the texture. Vertically the
    // one-pixel row simply repeats.
    texture.setTransform(QTransform::fromTranslate(columns.left() - device.dx() - origin.x(), 0));
    return texture;
}

} // namespace

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Without a texture the brush is used as given, so the shortcut changes the cost and not the
    // shape.
    painter.setBrush(rowTextureOf(painter, rect, brush).value_or(brush));
    fillRoundedInBands(painter, rect, radius);
    painter.restore();
}

void fillGradient(QPainter& painter, const QRectF& rect, qreal radius,
                  const AccentGradient& gradient, ColorScheme scheme)
{
    // Spares building a brush and a path for nothing, as for a hover surface at rest.
    if (gradient.isFullyTransparent())
        return;
    fillRounded(painter, rect, radius, gradient.brush(rect, scheme));
}

void fillAccentUnderLabel(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme)
{
    fillGradient(painter, rect, radius, BrandAccent::gradient(), scheme);
    // The scrim goes on after the gradient, since it has to lie between the accent and the label
    // drawn later by the caller.
    fillRounded(painter, rect, radius, BrandAccent::labelScrim().resolve(scheme));
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color,
                  qreal width)
{
    if (color.alpha() == 0 || width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the path moves in by half the width and the stroke's outer edge
    // meets the rect. For 40 by 24, radius 12 and width 2, the path is 38 by 22 with radius 11.
    const qreal inset = width / 2;
    painter.drawPath(roundedPath(rect.adjusted(inset, inset, -inset, -inset), radius - inset));
    painter.restore();
}

void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme,
                    bool overAccent)
{
    // On an accent fill the accent colour would not stand out, so the foreground colour is used
    // there.
    const QColor color = overAccent ? BrandAccent::foreground().resolve(scheme)
                                    : faded(BrandAccent::color().resolve(scheme), 0.8);
    strokeInside(painter, rect, radius, color, 2);
}

QColor withBrightness(const QColor& color, qreal brightness)
{
    // Positive values mix towards white and negative ones towards black, limited to a full mix. A
    // channel of 0.4 becomes 0.7 at 0.5 and 0.2 at -0.5; alpha is kept.
    const qreal target = brightness >= 0 ? 1.0 : 0.0;
    const qreal amount = qBound(0.0, qAbs(brightness), 1.0);
    const auto mix = [&](float channel) { return channel + (target - channel) * amount; };
    return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()),
                            color.alphaF());
}

QColor faded(QColor color, qreal opacity)
{
    // Multiplies the alpha already there instead of replacing it: 0.5 faded by 0.5 gives 0.25. The
    // product must stay between 0 and 1.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

void paintSwitch(QPainter& painter, const QRectF& rect, bool on, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? BrandColor::ink().resolve(scheme)
                        : SystemColor::controlOutline().resolve(scheme));
    painter.drawPath(capsulePath(rect));
    // Leaves a gap of 2 around the knob. In a 36 by 20 capsule it is 16 wide, from 2 to 18 when
    // off and from 18 to 34 when on.
    const qreal knob = rect.height() - 4;
    painter.setBrush(Qt::white);
    painter.drawEllipse(
        QRectF(on ? rect.right() - 2 - knob : rect.left() + 2, rect.top() + 2, knob, knob));
    painter.restore();
}

} // namespace DesignSystem
