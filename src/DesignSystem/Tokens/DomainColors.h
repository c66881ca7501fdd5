// Colours that depend on the data they show: task and routine cards, the task field, timeline
// markers and chrome, and deadline tints.
#pragma once

#include "DesignSystem/Tokens/AccentGradient.h"

#include <QDateTime>
#include <optional>

namespace DesignSystem {

struct TaskCardSurfaceColor {
    TaskCardSurfaceColor() = delete;
    // Channel by channel: amount × colour + (1 − amount) × background, halves away from zero.
    static unsigned int blended(unsigned int color, unsigned int background, double amount);
    // A pale tint of the colour, or the full colour when selected.
    static AdaptiveColor wash(unsigned int light, unsigned int dark, bool isSelected);
    static const AdaptiveColor& selectedForeground();
    static const AdaptiveColor& selectionShadow();
    static const AdaptiveColor& overlapShadow();
};

// Routine cards take fixed colours for the scheme the caller gives; "pray" and "bible" are the
// spiritual routines, in gold, every other routine in tan.
struct RoutineCardSurfaceColor {
    RoutineCardSurfaceColor() = delete;
    static QColor fill(const std::optional<QString>& routineID, bool isSelected,
                       ColorScheme scheme);
    static QColor foreground(bool isSelected, ColorScheme scheme);
    static QColor badgeTint(const std::optional<QString>& routineID, ColorScheme scheme);
};

struct TaskFieldColor {
    TaskFieldColor() = delete;
    static const AdaptiveColor& background();
};

enum class TimelineMarkerTone { task, meeting, routine, spiritualRoutine };

// A marker's fill (the task gradient, or one colour as both stops) and its foreground.
AccentGradient timelineMarkerFill(TimelineMarkerTone tone);
AdaptiveColor timelineMarkerForeground(TimelineMarkerTone tone);
QColor timelineMarkerForeground(TimelineMarkerTone tone, ColorScheme scheme);

struct TimelineIndicatorColor {
    TimelineIndicatorColor() = delete;
    static const AdaptiveColor& currentTime();
};

struct TimelineChromeColor {
    TimelineChromeColor() = delete;
    static const AdaptiveColor& edgeAndGuide();
};

struct DeadlineTint {
    DeadlineTint() = delete;
    static const AdaptiveColor& overdue();
    static const AdaptiveColor& critical();
    // Overdue below 0 minutes left, critical up to 14, warning up to 59, else none.
    static std::optional<AdaptiveColor> color(const QDateTime& deadline, const QDateTime& now);
};

} // namespace DesignSystem
