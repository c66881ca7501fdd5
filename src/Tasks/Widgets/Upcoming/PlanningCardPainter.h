// Paints the cards of the planner and of the completed-tasks calendar: a planner entry in one of
// three layouts by the room it gets (only its title when compact, one row of times and title up
// to 28 points, else the title over its time line), and a completed task with its chips and
// accent bar. Tasks wear the blue wash, meetings the teal one, routines their own colours.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Tasks/Upcoming/UpcomingCalendarItem.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <optional>

class KeptCardTexts;
class QPainter;
class TaskCalendar;

namespace PlanningCardPainter {

inline constexpr double cornerRadius = 7;
inline constexpr double singleRowHeight = 28;

// The fonts of the planner's cards, made once for a whole paint and shared by its cards: each
// changed copy of a font is a new look-up in the font cache.
struct ItemFonts {
    ItemFonts();
    QFont compactTitle;
    QFont compactTitleStruck;
    QFont singleRowTimes;
    QFont title;
    QFont titleStruck;
    QFont timeLine;
};

void paintItem(QPainter& painter, const QRectF& rect, const UpcomingCalendarItem& item,
               bool compact, std::optional<double> visualHeight, bool isSelected,
               DesignSystem::ColorScheme scheme, const TaskCalendar& calendar,
               const ItemFonts& fonts, KeptCardTexts& texts);
// The height a completed card needs at `width`.
double taskCardHeight(const QString& title, const QStringList& chips, double width);
void paintTask(QPainter& painter, const QRectF& rect, const QString& title,
               const QStringList& chips, bool isSelected,
               const std::optional<DesignSystem::AdaptiveColor>& accent,
               DesignSystem::ColorScheme scheme);

} // namespace PlanningCardPainter
