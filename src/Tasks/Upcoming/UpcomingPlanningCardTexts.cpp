/*
 * Builds the Portuguese strings of a planner card from one calendar item and keeps no state. Each
 * time goes through one clock formatter in the calendar's time zone, so the row, the line under
 * the title and the announcement agree on the hour. The announcement contains the title line, so a
 * change of wording there changes what is announced too.
 */
#include "Tasks/Upcoming/UpcomingPlanningCardTexts.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/TaskCalendar.h"

namespace {

QString cardClock(const QDateTime& date, const TaskCalendar& calendar)
{
    return formattedPTBR(date, DateStyle::omitted, TimeStyle::shortened, calendar.timeZone());
}

} // namespace

namespace UpcomingPlanningCardTexts {

QString shortTimeText(const UpcomingCalendarItem& item, const TaskCalendar& calendar)
{
    QString text = cardClock(item.start, calendar);
    // Without a duration source the end is left out: "09:00" alone, not "09:00–09:30".
    if (item.durationSource != UpcomingCalendarDurationSource::unspecified)
        text += QStringLiteral("–") + cardClock(item.end, calendar);
    return text;
}

QString timeText(const UpcomingCalendarItem& item, const TaskCalendar& calendar)
{
    const QString kind = UpcomingCalendarItemKinds::label(item.kind);
    // Tested first, so an all-day item shows neither clock times nor a note on its duration,
    // whatever its duration source.
    if (item.isAllDay)
        return QStringLiteral("Dia inteiro · ") + kind;
    if (item.durationSource == UpcomingCalendarDurationSource::unspecified)
        return cardClock(item.start, calendar) + QStringLiteral(" · ") + kind +
               QStringLiteral(" · sem duração");
    QString text = cardClock(item.start, calendar) + QStringLiteral("–") +
                   cardClock(item.end, calendar) + QStringLiteral(" · ") + kind;
    if (item.durationSource == UpcomingCalendarDurationSource::estimated)
        text += QStringLiteral(" · duração estimada");
    return text;
}

QString accessibilityText(const UpcomingCalendarItem& item, const TaskCalendar& calendar)
{
    QString text = UpcomingCalendarItemKinds::label(item.kind) + QStringLiteral(": ") + item.title +
                   QStringLiteral(", ") + timeText(item, calendar);
    if (item.participationStatus == CalendarParticipationStatus::declined)
        text += QStringLiteral(", recusado");
    return text;
}

QString accessibilityHint(const UpcomingCalendarItem& item)
{
    return item.kind == UpcomingCalendarItemKind::task ? QStringLiteral("Abrir detalhes da tarefa")
                                                       : QStringLiteral("Abrir detalhes do evento");
}

} // namespace UpcomingPlanningCardTexts
