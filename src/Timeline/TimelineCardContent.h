// What a timeline card shows and says: its two heights, corner radius and form, the time range,
// the completion mark and the accessibility texts. Heights run at 84 points an hour.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QTimeZone>

namespace TimelineCardContent {

inline constexpr double pointsPerHour = 84;
inline constexpr double routineMinimumHeight = 18;

// The card's frame and hit height: its length at 84 points an hour, at least 18 for routines.
double interactionHeight(const TimelineMarker& marker);
// The drawn surface: two points inside its slot, at least 16.
double visualHeight(const TimelineMarker& marker);
double cornerRadius(double visualHeight);
// One line up to 28 points, two rows above.
bool isCompact(double visualHeight);
bool isDone(const TimelineMarker& marker);
// "09:00 – 09:30", or the start alone for the water routine.
QString timeRange(const TimelineMarker& marker, const QTimeZone& zone);
QString accessibilityLabel(const TimelineMarker& marker, const QTimeZone& zone);
QString accessibilityHint(TimelineMarkerTone tone);

} // namespace TimelineCardContent
