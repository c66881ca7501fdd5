/*
 * Reads the desktop's calendar store for the timeline and the calendar screen, and creates or
 * moves events in it. Reads and writes check the connection first and, when refused, answer at
 * once with an empty result or an error; otherwise the work goes to m_calendar as one lambda that
 * is handed the store. Those lambdas take their input by value, because they run after the method
 * has returned. Two identities tie the calls together: the one from stableEventIdentifier, given
 * out by reads and looked up again by rescheduleEvent, and the marker in an event's notes, by
 * which createMeeting recognises an attempt already saved.
 */
#include "Calendar/SystemCalendar/SystemCalendarClient.h"

#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// One day on either side of an interval. A meeting from 10:00 to 11:00 is looked for from 10:00
// the day before to 11:00 the day after, so one shifted by some hours is still found by its
// marker.
constexpr qint64 searchMarginSeconds = 86400;
// Half an hour stands in for a missing end, but only inside the fallback hash; the events handed
// out keep their end empty.
constexpr qint64 missingEndSeconds = 1800;

// Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2. The fallback hash sees these
// whole seconds, never the milliseconds.
qint64 roundedSeconds(const QDateTime& instant)
{
    return std::llround(static_cast<double>(instant.toMSecsSinceEpoch()) / 1000.0);
}

struct Day {
    QDateTime start;
    QDateTime end;
};

Day dayOf(const QDateTime& now)
{
    // The day is the local one that holds the given instant. Adding a calendar day rather than 24
    // hours keeps the end on the next date when the clocks change and the day lasts 23 or 25
    // hours.
    const QDateTime start = now.toLocalTime().date().startOfDay();
    const QDateTime end = start.addDays(1);
    return {start, end.isValid() ? end : now};
}

bool notesCarry(const std::optional<QString>& notes, const QUuid& attemptID)
{
    if (!notes)
        return false;
    // The search is case-sensitive, so the identifier must be put in the same form as
    // meetingMarker writes it: lower case, without braces. The closing bracket makes sure the
    // whole identifier matched.
    const QString id = attemptID.toString(QUuid::WithoutBraces).toLower();
    return notes->contains(SystemCalendarClient::meetingMarkerPrefix + id + QLatin1Char(']')) ||
           notes->contains(SystemCalendarClient::legacyMeetingMarkerPrefix + id + QLatin1Char(']'));
}

bool isWritableCalendar(SystemCalendarStore& store, const QString& identifier)
{
    // Asks the store anew on each call, since a calendar can vanish or become read-only after the
    // user chose it. An identifier the store does not list counts as not writable.
    const QList<SystemCalendarInfo> calendars = store.calendars();
    return std::any_of(calendars.cbegin(), calendars.cend(), [&](const SystemCalendarInfo& c) {
        return c.identifier == identifier && c.allowsContentModifications;
    });
}

SystemCalendarEvent meetingEvent(const TimelineMeetingDraft& draft, const QString& calendar)
{
    SystemCalendarEvent event;
    event.calendarIdentifier = calendar;
    event.title = draft.title;
    event.start = draft.interval.start;
    event.end = draft.interval.end;
    event.location = draft.location;
    QStringList notes;
    if (!draft.meetingLink.isEmpty()) {
        // Only an absolute address becomes the event's url. A link without a scheme, such as
        // sala/123, is relative and is kept in the notes alone.
        if (const QUrl url(draft.meetingLink, QUrl::StrictMode); url.isValid() && !url.isRelative())
            event.url = url.toString();
        notes.append(QStringLiteral("Link de reunião: ") + draft.meetingLink);
    }
    // Added with or without a link: notesCarry has nothing else by which to recognise the attempt.
    // With a link, the notes are two lines, the link first.
    notes.append(SystemCalendarClient::meetingMarker(draft.creationAttemptID));
    event.notes = notes.join(QLatin1Char('\n'));
    return event;
}

// An event without its own identifier, found by its fallback near the time it was shown at.
std::optional<SystemCalendarEvent> eventByFallback(SystemCalendarStore& store,
                                                   const QString& stableID,
                                                   const TimelineInterval& shownAt)
{
    // The margin only widens the search. An event is still matched by its exact identifier, so one
    // whose title or times have changed since it was shown is not found.
    for (const SystemCalendarEvent& candidate :
         store.events(shownAt.start.addSecs(-searchMarginSeconds),
                      shownAt.end.addSecs(searchMarginSeconds), std::nullopt)) {
        if (!candidate.start)
            continue;
        const std::optional<QString> calendar =
            candidate.calendarIdentifier.isEmpty()
                ? std::nullopt
                : std::optional<QString>(candidate.calendarIdentifier);
        // The identifier cannot be turned back into an event, so it is computed again for each
        // candidate and compared. The first match wins.
        if (SystemCalendarClient::stableEventIdentifier(candidate.identifier, calendar,
                                                        candidate.title, *candidate.start,
                                                        candidate.end) == stableID)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

SystemCalendarClient::SystemCalendarClient(SystemCalendarWorker& calendar,
                                           DesktopCalendarConnection& connection,
                                           Platform::UserDefaults& defaults,
                                           const ProcessFlags& flags)
    : m_calendar(calendar), m_connection(connection), m_defaults(defaults), m_flags(flags)
{
    // Turns the calendar on only when no choice is stored. A stored "off" also has the key, so it
    // survives a restart even while the store can be read.
    if (!m_flags.isIsolated() &&
        !m_defaults.contains(SystemCalendarConnectionPreferences::enabledKey) &&
        eventsAccess() == SystemCalendarAccess::full)
        SystemCalendarConnectionPreferences(m_defaults).setEnabled(true);
}

SystemCalendarAccess SystemCalendarClient::eventsAccess() const
{
    // An isolated process gets its answer without the connection being asked.
    if (m_flags.isIsolated())
        return SystemCalendarAccess::notDetermined;
    return m_connection.hasFullAccess() ? SystemCalendarAccess::full : SystemCalendarAccess::denied;
}

bool SystemCalendarClient::isConnected() const
{
    // Access alone is not enough: a store that can be read but is switched off counts as not
    // connected.
    return !m_flags.isIsolated() && eventsAccess() == SystemCalendarAccess::full &&
           m_connection.shouldDisplay();
}

bool SystemCalendarClient::requestEventsAccess()
{
    // No access is asked for while the local account is being reset, so the reset does not race
    // with a newly stored choice.
    if (m_flags.isIsolated() || LocalAccountLifecycle::isResetting())
        return false;
    return m_connection.requestAccess();
}

bool SystemCalendarClient::disconnect()
{
    return !m_flags.isIsolated() && m_connection.disconnect();
}

bool SystemCalendarClient::configuredCalendarReadIsComplete() const
{
    // A calendar that is switched off has nothing to contribute, so its empty result is complete.
    // This lets a caller tell an empty day from a store that could not be read, as events()
    // returns an empty list for both.
    if (m_flags.isIsolated() || !m_connection.shouldDisplay())
        return true;
    return eventsAccess() == SystemCalendarAccess::full;
}

QFuture<QList<SystemCalendarTimelineItem>> SystemCalendarClient::events(const QDateTime& from,
                                                                        const QDateTime& to)
{
    // An empty or reversed range is answered here and never reaches the store.
    if (!isConnected() || to <= from)
        return QtFuture::makeReadyFuture(QList<SystemCalendarTimelineItem>{});
    return m_calendar.run([from, to](SystemCalendarStore& store) {
        QList<SystemCalendarTimelineItem> items;
        for (const SystemCalendarEvent& event : store.events(from, to, std::nullopt)) {
            if (!event.start)
                continue;
            // The identifier is built from the event's real title, before the placeholder shown
            // for a missing one is filled in. A title that is present but empty is shown empty.
            items.append({stableEventIdentifier(event.identifier, event.calendarIdentifier,
                                                event.title, *event.start, event.end),
                          event.title.value_or(QStringLiteral("(sem título)")), *event.start,
                          event.end, event.isAllDay, SystemCalendarTimelineItem::Kind::event,
                          event.url, participationStatus(event)});
        }
        // Events that start at the same instant keep the order the store gave them.
        std::stable_sort(items.begin(), items.end(),
                         [](const SystemCalendarTimelineItem& a,
                            const SystemCalendarTimelineItem& b) { return a.date < b.date; });
        return items;
    });
}

QFuture<QList<CalendarEventSummary>> SystemCalendarClient::eventSummaries(const QDateTime& from,
                                                                          const QDateTime& to)
{
    if (!isConnected() || to <= from)
        return QtFuture::makeReadyFuture(QList<CalendarEventSummary>{});
    return m_calendar.run([from, to](SystemCalendarStore& store) {
        // The names are gathered once, before the loop, so that each event needs only a lookup. An
        // event whose calendar is not listed gets an empty name.
        QHash<QString, QString> calendarNames;
        for (const SystemCalendarInfo& calendar : store.calendars())
            calendarNames.insert(calendar.identifier, calendar.title);
        QList<CalendarEventSummary> summaries;
        for (const SystemCalendarEvent& event : store.events(from, to, std::nullopt)) {
            if (!event.start)
                continue;
            CalendarEventSummary summary;
            summary.id = stableEventIdentifier(event.identifier, event.calendarIdentifier,
                                               event.title, *event.start, event.end);
            // This stays the store's own identifier, even where the id above is a fallback hash.
            summary.sourceID = event.identifier;
            summary.title = event.title.value_or(QStringLiteral("(sem título)"));
            summary.start = event.start;
            summary.end = event.end;
            summary.location = event.location;
            // The desktop keeps a meeting's link in the event's address, as the timeline
            // writes it.
            summary.meetLink = event.url.value_or(QString());
            summary.calendarName = calendarNames.value(event.calendarIdentifier);
            summary.isAllDay = event.isAllDay;
            summary.provider = CalendarEventProvider::systemCalendar;
            summary.sourceCalendarID = event.calendarIdentifier;
            summary.participationStatus = participationStatus(event);
            summaries.append(std::move(summary));
        }
        std::stable_sort(summaries.begin(), summaries.end(),
                         [](const CalendarEventSummary& a, const CalendarEventSummary& b) {
                             // Both starts can be dereferenced, because events without one were
                             // skipped above.
                             return *a.start < *b.start;
                         });
        return summaries;
    });
}

void SystemCalendarClient::whenEventsChanged(QObject* context, std::function<void()> changed)
{
    m_calendar.whenChanged(context, std::move(changed));
}

QFuture<QList<SystemCalendarTimelineItem>> SystemCalendarClient::todayEvents(const QDateTime& now)
{
    const Day day = dayOf(now);
    return events(day.start, day.end);
}

QFuture<QList<TimelineInterval>> SystemCalendarClient::todayEventIntervals(const QDateTime& now)
{
    if (!isConnected())
        return QtFuture::makeReadyFuture(QList<TimelineInterval>{});
    // The day is worked out before the work is handed over, so a wait in the worker does not
    // change which day is read.
    return m_calendar.run([day = dayOf(now)](SystemCalendarStore& store) {
        QList<TimelineInterval> intervals;
        for (const SystemCalendarEvent& event : store.events(day.start, day.end, std::nullopt)) {
            // Cancelled events drop out here too, as participationStatus reports them as declined.
            // Intervals are not cut to the day: one from 23:00 to 01:00 keeps its full length.
            if (event.isAllDay ||
                participationStatus(event) == CalendarParticipationStatus::declined ||
                !event.start || !event.end || *event.end <= *event.start)
                continue;
            intervals.append({*event.start, *event.end});
        }
        return intervals;
    });
}

QFuture<std::optional<QString>> SystemCalendarClient::defaultWritableCalendarIdentifier()
{
    if (!isConnected())
        return QtFuture::makeReadyFuture(std::optional<QString>{});
    return m_calendar.run([](SystemCalendarStore& store) -> std::optional<QString> {
        const std::optional<QString> identifier = store.defaultCalendarIdentifier();
        // A default calendar that is read-only gives no answer; no other calendar is tried in its
        // place.
        if (!identifier || !isWritableCalendar(store, *identifier))
            return std::nullopt;
        return identifier;
    });
}

QString SystemCalendarClient::meetingMarker(const QUuid& attemptID)
{
    // notesCarry looks for exactly this text. If the format changes in one place only, a repeated
    // attempt no longer finds its event and saves a second one.
    return meetingMarkerPrefix + attemptID.toString(QUuid::WithoutBraces).toLower() +
           QLatin1Char(']');
}

QFuture<SystemCalendarClient::WriteAnswer>
SystemCalendarClient::createMeeting(const TimelineMeetingDraft& draft)
{
    using Kind = SystemCalendarMeetingWriteError::Kind;
    // Comes before the connection check, so an attempt whose write is already running gets that
    // write's future even if the calendar was disconnected meanwhile.
    if (const auto running = m_meetingWrites.constFind(draft.creationAttemptID);
        running != m_meetingWrites.constEnd())
        return *running;
    if (!isConnected())
        return QtFuture::makeReadyFuture<WriteAnswer>(
            SystemCalendarMeetingWriteError{Kind::notConnected, {}});
    if (!draft.guestEmails.isEmpty())
        return QtFuture::makeReadyFuture<WriteAnswer>(
            SystemCalendarMeetingWriteError{Kind::guestsUnsupported, {}});
    // The destination must carry this prefix: apple-calendar:work gives work. Another prefix, or
    // nothing after it, leaves the name empty and the meeting is refused.
    const QString prefix = QStringLiteral("apple-calendar:");
    const QString calendar =
        draft.destinationID.startsWith(prefix) ? draft.destinationID.mid(prefix.size()) : QString();
    if (calendar.isEmpty())
        return QtFuture::makeReadyFuture<WriteAnswer>(
            SystemCalendarMeetingWriteError{Kind::noWritableCalendar, {}});

    const QUuid attempt = draft.creationAttemptID;
    QFuture<WriteAnswer> write =
        m_calendar
            .run([draft, calendar](SystemCalendarStore& store) -> WriteAnswer {
                // Checked here and not before the hand-over, since only the worker's lambda is
                // given the store.
                if (!isWritableCalendar(store, calendar))
                    return SystemCalendarMeetingWriteError{Kind::noWritableCalendar, {}};
                const QList<SystemCalendarEvent> nearby = store.events(
                    draft.interval.start.addSecs(-searchMarginSeconds),
                    draft.interval.end.addSecs(searchMarginSeconds), QStringList{calendar});
                // Finding the marker is a success without a save. This covers an earlier attempt
                // that reported a failure although the event had been written.
                if (std::any_of(nearby.cbegin(), nearby.cend(),
                                [&](const SystemCalendarEvent& event) {
                                    return notesCarry(event.notes, draft.creationAttemptID);
                                }))
                    return std::nullopt;
                SystemCalendarEvent event = meetingEvent(draft, calendar);
                if (const std::optional<QString> failure = store.save(event))
                    return SystemCalendarMeetingWriteError::saveFailed(*failure);
                return std::nullopt;
            })
            .then(&m_answers, [this, attempt](const WriteAnswer& answer) {
                // Runs in the thread of m_answers, so the worker never touches the hash. From here
                // on, the same attempt starts a new write, which relies on the marker to avoid a
                // duplicate.
                m_meetingWrites.remove(attempt);
                return answer;
            });
    m_meetingWrites.insert(attempt, write);
    return write;
}

QFuture<SystemCalendarClient::WriteAnswer> SystemCalendarClient::rescheduleEvent(
    const QString& stableID, const TimelineInterval& originalInterval, const TimelineInterval& to)
{
    using Kind = SystemCalendarMeetingWriteError::Kind;
    if (!isConnected())
        return QtFuture::makeReadyFuture<WriteAnswer>(
            SystemCalendarMeetingWriteError{Kind::notConnected, {}});
    // A zero or negative length is refused before the store is asked for anything.
    if (to.seconds() <= 0)
        return QtFuture::makeReadyFuture<WriteAnswer>(SystemCalendarMeetingWriteError::saveFailed(
            QStringLiteral("o novo intervalo é inválido")));
    return m_calendar.run(
        [stableID, originalInterval, to](SystemCalendarStore& store) -> WriteAnswer {
            // The identifier may be the store's own or a fallback hash. The direct lookup is tried
            // first; the search by hash needs the interval the event was shown at, not the new
            // one.
            std::optional<SystemCalendarEvent> event = store.event(stableID);
            if (!event)
                event = eventByFallback(store, stableID, originalInterval);
            if (!event)
                return SystemCalendarMeetingWriteError{Kind::eventNotFound, {}};
            if (event->calendarIdentifier.isEmpty() ||
                !isWritableCalendar(store, event->calendarIdentifier))
                return SystemCalendarMeetingWriteError{Kind::eventReadOnly, {}};
            // Only the times change; the other fields are saved as they were read. An event known
            // by its fallback gets a different identifier after the move, because its times are
            // part of the hash.
            event->start = to.start;
            event->end = to.end;
            if (const std::optional<QString> failure = store.save(*event))
                return SystemCalendarMeetingWriteError::saveFailed(*failure);
            return std::nullopt;
        });
}

CalendarParticipationStatus
SystemCalendarClient::participationStatus(const SystemCalendarEvent& event)
{
    // Cancellation outranks the user's own answer: an accepted event that was cancelled is
    // reported as declined.
    if (event.isCancelled)
        return CalendarParticipationStatus::declined;
    // No recorded status for the user counts as accepted, so such an event still fills time in
    // todayEventIntervals.
    if (!event.userStatus)
        return CalendarParticipationStatus::accepted;
    switch (*event.userStatus) {
    case SystemCalendarParticipantStatus::accepted:
        return CalendarParticipationStatus::accepted;
    case SystemCalendarParticipantStatus::declined:
        return CalendarParticipationStatus::declined;
    case SystemCalendarParticipantStatus::tentative:
        return CalendarParticipationStatus::tentative;
    default:
        return CalendarParticipationStatus::needsAction;
    }
}

QString SystemCalendarClient::stableEventIdentifier(
    const std::optional<QString>& eventIdentifier, const std::optional<QString>& calendarIdentifier,
    const std::optional<QString>& title, const QDateTime& startDate,
    const std::optional<QDateTime>& endDate)
{
    if (eventIdentifier) {
        // An identifier made only of spaces counts as missing and leads to the fallback.
        if (const QString trimmed = eventIdentifier->trimmed(); !trimmed.isEmpty())
            return trimmed;
    }
    const qint64 start = roundedSeconds(startDate);
    // With a start at second 1000 and no end, the hash uses 2800.
    const qint64 end = endDate ? roundedSeconds(*endDate) : start + missingEndSeconds;
    // Trimming and lower case make "Reunião " and "reunião" the same title. The order and form of
    // these parts are the identity: changing them changes every fallback identifier.
    const QStringList parts{
        calendarIdentifier ? calendarIdentifier->trimmed().toLower() : QStringLiteral("calendar"),
        title ? title->trimmed().toLower() : QStringLiteral("(sem titulo)"),
        QString::number(start),
        QString::number(end),
    };
    quint64 hash = 0xcbf29ce484222325ULL;
    // The separator keeps neighbouring parts apart, so "ab" with "c" differs from "a" with "bc".
    // The cast matters for accented letters: their UTF-8 bytes are above 127 and, where char is
    // signed, would otherwise spread ones into the upper bits. The unsigned product simply wraps
    // at 64 bits.
    for (const char byte : parts.join(QChar(0x1f)).toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return QStringLiteral("fallback-") + QString::number(hash, 16);
}
