#include "Timeline/Widgets/TimelineRulerPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QPainter>
#include <algorithm>

using namespace DesignSystem;

namespace TimelineRulerPainter {

double rulerHeight(const TimelineInterval& window, const std::optional<TodayTimelineScale>& scale)
{
    if (scale)
        return scale->y(window.end) + 24;
    return 12 + 84 * std::max(0.0, window.seconds() / 3600.0) + 24;
}

QString hourLabel(const QDateTime& tick, const TaskCalendar& calendar)
{
    return QString::asprintf("%02dh", tick.toTimeZone(calendar.timeZone()).time().hour());
}

QString rulerAccessibilityLabel(const TimelineInterval& window, const QTimeZone& zone)
{
    return QStringLiteral("Régua de horário, de ") +
           formattedPTBR(window.start, DateStyle::omitted, TimeStyle::shortened, zone) +
           QStringLiteral(" até ") +
           formattedPTBR(window.end, DateStyle::omitted, TimeStyle::shortened, zone);
}

void paintRuler(QPainter& painter, const TimelineInterval& window,
                const std::optional<TodayTimelineScale>& scale, const TaskCalendar& calendar,
                ColorScheme scheme, const QRectF& exposed)
{
    const QColor chrome = TimelineChromeColor::edgeAndGuide().resolve(scheme);
    const QRectF rule(ruleX, 0, 1, rulerHeight(window, scale));
    paintInStrips(painter, rule, exposed, [&] { painter.fillRect(rule, chrome); });
    QFont font = textFont(TextStyle::caption2, QFont::DemiBold);
    font.setStyleHint(QFont::Monospace);
    painter.setFont(font);
    painter.setPen(chrome);
    for (const QDateTime& tick : TodayRulerLayout::hourTicks(window, calendar)) {
        const double y = TodayTimelineCardLayout::yPosition(tick, window, scale);
        painter.drawText(QRectF(7, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter,
                         hourLabel(tick, calendar));
        painter.fillRect(QRectF(38, y, 9, 1), chrome);
    }
}

void paintGuides(QPainter& painter, double width, const TimelineInterval& window,
                 const std::optional<TodayTimelineScale>& scale, const TaskCalendar& calendar,
                 ColorScheme scheme)
{
    const QColor chrome = TimelineChromeColor::edgeAndGuide().resolve(scheme);
    const double guideWidth = std::max(0.0, width - ruleX);
    for (const QDateTime& tick : TodayRulerLayout::hourTicks(window, calendar)) {
        painter.fillRect(
            QRectF(ruleX, TodayTimelineCardLayout::yPosition(tick, window, scale), guideWidth, 1),
            faded(chrome, 0.45));
    }
}

void paintEdgeIndicator(QPainter& painter, const QPointF& origin, double width, const QColor& color)
{
    const double top = origin.y() - indicatorHeight / 2;
    painter.fillRect(QRectF(origin.x() + 4.5, origin.y() - 0.75, std::max(0.0, width - 4.5), 1.5),
                     color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(origin.x(), top, indicatorHeight, indicatorHeight));
}

} // namespace TimelineRulerPainter
