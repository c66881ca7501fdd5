// The calendar values the timeline reads of the calendar clients: a provider-neutral event, an
// external event with its provider and an Apple Calendar item of the day. No client produces
// them on this system yet; the markers and the meeting popover work on whatever they are given.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

enum class CalendarParticipationStatus { needsAction, tentative, accepted, declined };

struct CalendarEventSummary {
    QString id;
    QString title;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    QString meetLink;
    QString location;
    QString calendarName;
    bool isAllDay = false;
    CalendarParticipationStatus participationStatus = CalendarParticipationStatus::needsAction;

    bool operator==(const CalendarEventSummary&) const = default;
};

enum class ExternalCalendarProvider { google, microsoft };

struct ExternalCalendarEvent {
    CalendarEventSummary summary;
    ExternalCalendarProvider provider = ExternalCalendarProvider::google;
};

struct AppleTimelineItem {
    enum class Kind { event, reminder };
    QString id;
    QString title;
    QDateTime date;
    std::optional<QDateTime> endDate;
    bool isAllDay = false;
    Kind kind = Kind::event;
    std::optional<QString> link;
    CalendarParticipationStatus participationStatus = CalendarParticipationStatus::needsAction;
};
