// The desktop's own calendar (Evolution Data Server): the events of its store, read for the
// timeline and written for its meetings. It counts as connected while the process is not
// isolated, the store can be read and the user's choice (the connected-apps card's) says so;
// otherwise reads give nothing and writes are refused. The store is reached through its worker:
// every read and write answers later, on the main thread. Main thread only.
#pragma once

#include "Calendar/SystemCalendar/SystemCalendarMeetingWriteError.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/SystemCalendar/SystemCalendarEvent.h"
#include "Timeline/CalendarEventSummary.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class DesktopCalendarConnection;
class SystemCalendarWorker;

namespace Platform {
class UserDefaults;
}

enum class SystemCalendarAccess { notDetermined, denied, full };

class SystemCalendarClient {
public:
    static inline const QString meetingMarkerPrefix =
        QStringLiteral("[Orv-Velmo meeting attempt: ");
    static inline const QString legacyMeetingMarkerPrefix =
        QStringLiteral("[Ov Velmo meeting attempt: ");

    using WriteAnswer = std::optional<SystemCalendarMeetingWriteError>;

    // Without a stored choice, a store that can be read stores the choice on.
    SystemCalendarClient(SystemCalendarWorker& calendar, DesktopCalendarConnection& connection,
                         Platform::UserDefaults& defaults, const ProcessFlags& flags);

    SystemCalendarAccess eventsAccess() const;
    // Readable and switched on: its events are shown.
    bool isConnected() const;
    // Connects the system calendar; true only when access was granted and the choice stored.
    bool requestEventsAccess();
    bool disconnect();
    // False only when the system calendar is switched on but cannot be read.
    bool configuredCalendarReadIsComplete() const;

    // The events overlapping [from, to) in every calendar, by start (stable).
    QFuture<QList<SystemCalendarTimelineItem>> events(const QDateTime& from, const QDateTime& to);
    // The same events as the calendar screen and the planner show them, named by their calendar.
    QFuture<QList<CalendarEventSummary>> eventSummaries(const QDateTime& from, const QDateTime& to);
    QFuture<QList<SystemCalendarTimelineItem>> todayEvents(const QDateTime& now);
    // Calls `changed` on the main thread, while `context` lives, whenever the store's events
    // changed.
    void whenEventsChanged(QObject* context, std::function<void()> changed);
    // The timed events of the day that are not declined and end after they start.
    QFuture<QList<TimelineInterval>> todayEventIntervals(const QDateTime& now);
    QFuture<std::optional<QString>> defaultWritableCalendarIdentifier();

    // Writes the meeting once: an event already carrying the attempt's marker is the meeting.
    // The check and the save are one piece of the worker, so no write comes between them, and
    // the attempt asked again while its write runs gets that write's answer.
    QFuture<WriteAnswer> createMeeting(const TimelineMeetingDraft& draft);
    QFuture<WriteAnswer> rescheduleEvent(const QString& stableID,
                                         const TimelineInterval& originalInterval,
                                         const TimelineInterval& to);

    static CalendarParticipationStatus participationStatus(const SystemCalendarEvent& event);
    // The event's own identifier, or "fallback-" and a hash of its calendar, title and times.
    static QString stableEventIdentifier(const std::optional<QString>& eventIdentifier,
                                         const std::optional<QString>& calendarIdentifier,
                                         const std::optional<QString>& title,
                                         const QDateTime& startDate,
                                         const std::optional<QDateTime>& endDate);
    static QString meetingMarker(const QUuid& attemptID);

private:
    SystemCalendarWorker& m_calendar;
    DesktopCalendarConnection& m_connection;
    Platform::UserDefaults& m_defaults;
    ProcessFlags m_flags;
    // Where the answers of the running meeting writes land.
    QObject m_answers;
    QHash<QUuid, QFuture<WriteAnswer>> m_meetingWrites;
};
