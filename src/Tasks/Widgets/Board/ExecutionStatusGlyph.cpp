/*
 * Draws the execution status glyphs as vector shapes around one measure, the visible diameter.
 * frameSide and frame lead from that diameter to the square frame, and paint leads back from the
 * frame to the diameter, so the ratio of 24 to 17 has to stay the same in both directions.
 * octagonPath and checkmarkPath only build outlines inside the rectangle they are given; the
 * caller chooses pen and brush.
 */
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"

#include "DesignSystem/Tokens/SemanticColor.h"
#include "Tasks/Board/ExecutionStatusMenu.h"

#include <QPainter>

namespace ExecutionStatusGlyph {

qreal frameSide(qreal visibleDiameter)
{
    return visibleDiameter * 24.0 / 17.0;
}

// The two ratios cancel out to a tenth of the diameter: 17 gives a frame of 24 and a line of 1.7.
// paint computes the same width as d / 10, so the two have to change together.
qreal lineWidth(qreal visibleDiameter)
{
    return frameSide(visibleDiameter) * 1.7 / 24.0;
}

QRectF frame(const QPointF& center, qreal visibleDiameter)
{
    const qreal side = frameSide(visibleDiameter);
    return {center.x() - side / 2, center.y() - side / 2, side, side};
}

QPainterPath octagonPath(const QRectF& rect)
{
    const qreal shorter = std::min(rect.width(), rect.height());
    const qreal inset = 0.03 * shorter;
    // In a 100 by 100 rectangle the outline runs from 3 to 97 and the top edge from 30 to 70. That
    // edge is 40 long and a cut corner about 38, so the eight sides look equal.
    const qreal cut = 0.27 * shorter;
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

QPainterPath checkmarkPath(const QRectF& rect)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    // The path stays open because it is meant to be stroked; a brush would fill it as a triangle.
    QPainterPath path;
    path.moveTo(rect.left() + 0.12 * w, rect.top() + 0.54 * h);
    path.lineTo(rect.left() + 0.40 * w, rect.top() + 0.80 * h);
    path.lineTo(rect.left() + 0.88 * w, rect.top() + 0.20 * h);
    return path;
}

void paint(QPainter& painter, const QRectF& frame, ExecutionStatus status,
           DesignSystem::ColorScheme scheme, const std::optional<QColor>& tint)
{
    const QColor color = tint.value_or(ExecutionStatusMenu::statusColor(status).resolve(scheme));
    // The inverse of frameSide: a frame of 24 gives a disc of 17 and a line of 1.7. Taking the
    // shorter side keeps the disc round in a frame that is not square.
    const qreal d = std::min(frame.width(), frame.height()) * 17.0 / 24.0;
    const qreal w = d / 10.0;
    const QRectF disc(frame.center().x() - d / 2, frame.center().y() - d / 2, d, d);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this, the ring and the octagon would be filled with whatever brush the painter came
    // with.
    painter.setBrush(Qt::NoBrush);
    switch (status) {
    case ExecutionStatus::todo:
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawEllipse(disc);
        break;
    case ExecutionStatus::doing: {
        QColor faint = color;
        // Scales the colour's own alpha instead of replacing it, so a tint at half strength gives
        // a ring at 0.17.
        faint.setAlphaF(color.alphaF() * 0.34);
        painter.setPen(QPen(faint, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawEllipse(disc);
        // From the top, clockwise through the right side, to the bottom.
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Qt counts arc angles in sixteenths of a degree, from three o'clock and counterclockwise,
        // so the negative span is what makes it run clockwise.
        painter.drawArc(disc, 90 * 16, -180 * 16);
        break;
    }
    case ExecutionStatus::blocked: {
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(octagonPath(disc));
        const qreal barHeight = d * 0.3;
        const qreal dotDiameter = w * 1.15;
        const qreal spacing = d * 0.12;
        // Centres bar, gap and dot as one block. With d at 100 they measure 30, 12 and 11.5,
        // together 53.5, so the bar starts 26.75 above the centre.
        const qreal top = disc.center().y() - (barHeight + spacing + dotDiameter) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(disc.center().x() - w / 2, top, w, barHeight), w / 2, w / 2);
        painter.drawEllipse(QRectF(disc.center().x() - dotDiameter / 2, top + barHeight + spacing,
                                   dotDiameter, dotDiameter));
        break;
    }
    case ExecutionStatus::done: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(disc);
        const qreal inset = d * 0.26;
        painter.setBrush(Qt::NoBrush);
        // The check never gets thinner than 1.2, a limit that takes effect when the disc is
        // smaller than 10.
        painter.setPen(QPen(DesignSystem::SemanticColor::onFill().resolve(scheme),
                            std::max(d * 0.12, 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(checkmarkPath(disc.adjusted(inset, inset, -inset, -inset)));
        break;
    }
    }
    painter.restore();
}

QString accessibilityText(ExecutionStatus status)
{
    return title(status);
}

} // namespace ExecutionStatusGlyph
