/*
 * Turns events and tasks into the short texts, flags and colours that calendar cards show, keeping
 * no state between calls. Both timeText functions write their clock times through
 * calendarShortTime, so the cards share one format. popoverContent takes its schedule line from
 * CalendarEventDetailContent, whose title and clock times in turn come from here.
 */
#include "Calendar/Screen/CalendarCardContent.h"

#include "Calendar/Screen/CalendarEventDetailContent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

using namespace DesignSystem;

QString calendarShortTime(const QDateTime& moment, const QTimeZone& zone)
{
    // Written digit by digit: a format string is parsed again on every call, and a week lays
    // out hundreds of card times.
    const QTime time = moment.toTimeZone(zone).time();
    // An invalid moment has no hour or minute to split (QTime answers -1 for both), so it gives an
    // empty text.
    if (!time.isValid())
        return {};
    // Each number is split into tens and units: 9:05 gives 0, 9, 0 and 5, hence "09:05".
    const QChar digits[] = {QChar(u'0' + time.hour() / 10), QChar(u'0' + time.hour() % 10),
                            QChar(u':'), QChar(u'0' + time.minute() / 10),
                            QChar(u'0' + time.minute() % 10)};
    return QString(digits, 5);
}

QString CalendarEventCardContent::title(const CalendarEventSummary& event)
{
    return event.title.isEmpty() ? untitled : event.title;
}

QString CalendarEventCardContent::timeText(const CalendarEventSummary& event, const QTimeZone& zone)
{
    if (!event.start)
        return QStringLiteral("sem horário");
    if (event.isAllDay)
        return QStringLiteral("dia inteiro");
    const QString start = calendarShortTime(*event.start, zone);
    if (!event.end)
        return start;
    // The end's day is not shown: 23:00 to 01:00 of the next day reads "23:00-01:00".
    return start + u'-' + calendarShortTime(*event.end, zone);
}

bool CalendarEventCardContent::isStruckThrough(const CalendarEventSummary& event)
{
    // Cancelled Microsoft events are struck through too, because decodeEventPage maps them to
    // declined.
    return event.participationStatus == CalendarParticipationStatus::declined;
}

MeetingDetailsContent CalendarEventCardContent::popoverContent(const CalendarEventSummary& event,
                                                               const QTimeZone& zone)
{
    MeetingDetailsContent content;
    // The raw title, so an empty one reaches the popover without the placeholder that title()
    // would give.
    content.title = event.title;
    content.schedule = CalendarEventDetailContent::scheduleText(event, zone);
    content.participation = event.participationStatus;
    content.link = event.meetLink;
    content.location = event.location;
    content.calendarName = event.calendarName;
    return content;
}

bool CalendarEventCardContent::isCardSelected(const CalendarEventSummary& event,
                                              const std::optional<QString>& selectedEventID,
                                              bool isPresented, bool confirmsJoin)
{
    return isPresented || confirmsJoin || (selectedEventID && *selectedEventID == event.id);
}

QString CalendarTaskCardContent::timeText(const std::optional<QDateTime>& timedDate,
                                          qint64 plannedDurationSeconds, qint64 estimateSeconds,
                                          const QTimeZone& zone)
{
    if (!timedDate)
        return QStringLiteral("sem horário");
    // With nothing planned and an estimate of 2700 seconds, a task at 14:00 reads "14:00-14:45".
    // Zero and negative values count as not set, and with neither set only the start is shown.
    const qint64 duration = plannedDurationSeconds > 0 ? plannedDurationSeconds
                            : estimateSeconds > 0      ? estimateSeconds
                                                       : 0;
    const QString start = calendarShortTime(*timedDate, zone);
    if (duration == 0)
        return start;
    return start + u'-' + calendarShortTime(timedDate->addSecs(duration), zone);
}

bool CalendarTaskCardContent::isCardSelected(const QString& stableID,
                                             const std::optional<QString>& selectedTaskID)
{
    return selectedTaskID && *selectedTaskID == stableID;
}

AdaptiveColor CalendarTaskCardContent::priorityBarColor(TaskPriority priority, bool isSelected)
{
    // Selection wins over priority, so the bar of a selected card does not tell its priority.
    if (isSelected)
        return TaskCardSurfaceColor::selectedForeground();
    switch (priority) {
    case TaskPriority::low:
        return SystemColor::secondaryLabel();
    case TaskPriority::medium:
        return SemanticColor::info();
    case TaskPriority::high:
        return SemanticColor::warning();
    case TaskPriority::urgent:
        return SemanticColor::danger();
    }
    // Reached only by a value outside the four cases, which then looks like medium.
    return SemanticColor::info();
}
