// Calendar events to markers, the three calendar sources merged without showing one meeting
// twice (a declined copy hides it), and markers clipped to one day.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QList>

class TaskCalendar;

namespace TodayTimelineMarkerLogic {

// None for an all-day event or one without a start.
std::optional<TimelineMarker> timelineItem(const ExternalCalendarEvent& event);
QList<TimelineMarker> integrationItems(const QList<SystemCalendarTimelineItem>& appleItems,
                                       const QList<ExternalCalendarEvent>& externalEvents);
QList<TimelineMarker> deduplicatedIntegrationItems(const QList<TimelineMarker>& markers);
QList<TimelineMarker> clippedToDay(const QList<TimelineMarker>& markers, const QDateTime& day,
                                   const TaskCalendar& calendar);

// The link in a comparable form: lower-case scheme and host, no fragment, no trailing slash,
// query items sorted.
std::optional<QString> normalizedLink(const std::optional<QString>& link);
// Case, accents and width folded, white space collapsed.
QString normalizedTitle(const QString& title);

} // namespace TodayTimelineMarkerLogic
