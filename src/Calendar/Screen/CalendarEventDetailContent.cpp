/*
 * Words one event for the detail pane and decides which rows, links and notes it offers. The
 * object works on its own copy of the event and the zone, so later changes to the originals do not
 * reach it. Title, strike-through and clock times come from the card code, which keeps pane and
 * card alike, and the card's popover in turn calls the static scheduleText.
 */
#include "Calendar/Screen/CalendarEventDetailContent.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "Timeline/MeetingLinkPolicy.h"

#include <QLocale>

QString calendarMediumDay(const QDateTime& moment, const QTimeZone& zone)
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The quotes keep "de" literal; bare, its "d" would be read as the day number.
    return brazil.toString(moment.toTimeZone(zone).date(), QStringLiteral("d 'de' MMM 'de' yyyy"));
}

QString CalendarEventDetailContent::scheduleText(const CalendarEventSummary& event,
                                                 const QTimeZone& zone)
{
    if (!event.start)
        return QStringLiteral("Sem horário");
    // The day is taken in the given zone: a start at 01:00 UTC on 2 March shows as 1 March three
    // hours further west.
    const QString day = calendarMediumDay(*event.start, zone);
    if (event.isAllDay)
        return day + QStringLiteral(" · dia inteiro");
    QString text = day + QStringLiteral(" · ") + calendarShortTime(*event.start, zone);
    if (event.end)
        text += u'-' + calendarShortTime(*event.end, zone);
    return text;
}

CalendarEventDetailContent::CalendarEventDetailContent(const CalendarEventSummary& event,
                                                       const QTimeZone& zone, bool isIsolated)
    : m_event(event), m_zone(zone), m_isIsolated(isIsolated)
{
}

QString CalendarEventDetailContent::title() const
{
    return CalendarEventCardContent::title(m_event);
}

bool CalendarEventDetailContent::isStruckThrough() const
{
    return CalendarEventCardContent::isStruckThrough(m_event);
}

QString CalendarEventDetailContent::caption() const
{
    return m_event.isAllDay ? QStringLiteral("Dia inteiro")
                            : QStringLiteral("Convite de calendário");
}

QList<CalendarEventDetailContent::Row> CalendarEventDetailContent::rows() const
{
    QList<Row> rows{{QStringLiteral("Quando"), scheduleText(m_event, m_zone)}};
    if (!m_event.calendarName.isEmpty())
        rows.append({QStringLiteral("Calendário"), m_event.calendarName});
    if (!m_event.location.isEmpty())
        rows.append({QStringLiteral("Local"), m_event.location});
    return rows;
}

bool CalendarEventDetailContent::hasLinks() const
{
    return !m_event.meetLink.isEmpty() || !m_event.eventLink.isEmpty() ||
           m_event.notesDocID.has_value();
}

std::optional<QUrl> CalendarEventDetailContent::joinURL() const
{
    // No value when the policy refuses the link, so a caller has to test it even if hasLinks() is
    // true.
    return MeetingLinkPolicy::externalURL(m_event.meetLink);
}

std::optional<QUrl> CalendarEventDetailContent::eventURL() const
{
    return MeetingLinkPolicy::externalURL(m_event.eventLink);
}

bool CalendarEventDetailContent::hasMeetingNotes(const CalendarEventSummary& event)
{
    // The provider is tested because a Microsoft event can carry a meetLink too, filled from its
    // joinUrl.
    return event.provider == CalendarEventProvider::google &&
           (event.notesDocID.has_value() || !event.meetLink.isEmpty());
}
