#include "Timeline/Widgets/TimelineProvisionalBlock.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "Model/Common/DateFormatting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;

namespace TimelineProvisionalBlock {

void paint(QPainter& painter, const QRectF& block, const TimelineInterval& interval,
           const QTimeZone& zone, ColorScheme scheme)
{
    // The label is light on the accent: the scrim keeps it readable at the gradient's light end.
    fillAccentUnderLabel(painter, block.adjusted(0.5, 0.5, -0.5, -0.5), 8, scheme);
    const QPainterPath outline = roundedPath(block.adjusted(0.5, 0.5, -0.5, -0.5), 8);
    painter.setPen(QPen(faded(BrandAccent::color().resolve(scheme), 0.75), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    const QColor foreground = BrandAccent::foreground().resolve(scheme);
    painter.fillRect(
        QRectF(block.left() + 7, block.top() + 4, 3, std::max(block.height() - 8, 1.0)),
        foreground);
    const QString label =
        formattedPTBR(interval.start, DateStyle::omitted, TimeStyle::shortened, zone) +
        QChar(0x2013) + formattedPTBR(interval.end, DateStyle::omitted, TimeStyle::shortened, zone);
    const QRectF text = block.adjusted(18, 4, -7, -4);
    painter.setPen(foreground);
    painter.setFont(textFont(TextStyle::caption, QFont::DemiBold));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Novo compromisso"));
    painter.setFont(monospacedFont(textStyleSize(TextStyle::caption2), QFont::Normal));
    painter.drawText(
        text.adjusted(0, QFontMetricsF(textFont(TextStyle::caption)).height() + 1, 0, 0),
        Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace TimelineProvisionalBlock
