// Drawing of the day ruler's time axis: the 56-point column with its rule at x = 47, hour labels
// ("07h") and ticks, the hour guides across the lane, and the dot-and-line edge indicator the
// current-time line and the work boundaries use. Every y comes from the ruler's scale.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Timeline/TodayTimelineScale.h"

#include <QColor>
#include <QRectF>

class QPainter;
class TaskCalendar;

namespace TimelineRulerPainter {

inline constexpr double rulerWidth = 56;
inline constexpr double ruleX = 47;
inline constexpr double lineOriginX = 42.5;
inline constexpr double indicatorHeight = 9;

// The ruler's height: the position of the window's end plus 24.
double rulerHeight(const TimelineInterval& window, const std::optional<TodayTimelineScale>& scale);
QString hourLabel(const QDateTime& tick, const TaskCalendar& calendar);
// "Régua de horário, de 00:00 até 00:00".
QString rulerAccessibilityLabel(const TimelineInterval& window, const QTimeZone& zone);

// `exposed` is the part being painted: the rule runs the ruler's whole height.
void paintRuler(QPainter& painter, const TimelineInterval& window,
                const std::optional<TodayTimelineScale>& scale, const TaskCalendar& calendar,
                DesignSystem::ColorScheme scheme, const QRectF& exposed);
void paintGuides(QPainter& painter, double width, const TimelineInterval& window,
                 const std::optional<TodayTimelineScale>& scale, const TaskCalendar& calendar,
                 DesignSystem::ColorScheme scheme);
// The 9-point dot at `origin.x()` and a 1.5-point line from 4.5 points on to `width`, centred
// on `origin.y()`.
void paintEdgeIndicator(QPainter& painter, const QPointF& origin, double width,
                        const QColor& color);

} // namespace TimelineRulerPainter
