// Paints the cards of the planner and of the completed-tasks calendar: a planner entry in one of
// three layouts by the room it gets (only its title when compact, one row of times and title up
// to 28 points, else the title over its time line), and a completed task with its chips and
// accent bar. Tasks wear the blue wash, meetings the teal one, routines their own colours.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Tasks/Upcoming/UpcomingCalendarItem.h"

#include <QCache>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;
class TaskCalendar;

namespace PlanningCardPainter {

inline constexpr double cornerRadius = 7;
inline constexpr double singleRowHeight = 28;

// The cards' titles as last laid out, kept by a view between its paints: it repaints the same
// cards as it scrolls or the rows above it come and go, and shaping their text is most of a
// paint. Bounded; a title, font or room not seen before is laid out anew.
class TitleLayouts {
public:
    // A title's laid-out lines and the height they take.
    struct Laid {
        std::shared_ptr<const QTextLayout> layout;
        double height = 0;
    };
    // Those laid out for `key` (the title, its font and its room), if kept.
    const Laid* find(const QString& key) const { return m_laid.object(key); }
    const Laid& keep(const QString& key, Laid laid);

private:
    // Some screens' worth of cards.
    static constexpr qsizetype kept = 1500;
    QCache<QString, Laid> m_laid{kept};
};

// `titles`, if given, keeps the titles' lines between paints.
void paintItem(QPainter& painter, const QRectF& rect, const UpcomingCalendarItem& item,
               bool compact, std::optional<double> visualHeight, bool isSelected,
               DesignSystem::ColorScheme scheme, const TaskCalendar& calendar,
               TitleLayouts* titles = nullptr);
// The height a completed card needs at `width`.
double taskCardHeight(const QString& title, const QStringList& chips, double width);
void paintTask(QPainter& painter, const QRectF& rect, const QString& title,
               const QStringList& chips, bool isSelected,
               const std::optional<DesignSystem::AdaptiveColor>& accent,
               DesignSystem::ColorScheme scheme);

} // namespace PlanningCardPainter
