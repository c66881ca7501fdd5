// The calendar values the timeline reads of the calendar clients: the one provider-neutral event
// that every calendar client produces, an external event with its provider and a desktop calendar
// item of the day. The markers and the meeting popover work on whatever they are given.
#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class CalendarEventProvider { systemCalendar, google, microsoft };

constexpr std::array<std::pair<CalendarEventProvider, std::u16string_view>, 3>
rawCases(CalendarEventProvider)
{
    return {{
        {CalendarEventProvider::systemCalendar, u"apple"},
        {CalendarEventProvider::google, u"google"},
        {CalendarEventProvider::microsoft, u"microsoft"},
    }};
}

enum class CalendarParticipationStatus { needsAction, tentative, accepted, declined };

constexpr std::array<std::pair<CalendarParticipationStatus, std::u16string_view>, 4>
rawCases(CalendarParticipationStatus)
{
    return {{
        {CalendarParticipationStatus::needsAction, u"needsAction"},
        {CalendarParticipationStatus::tentative, u"tentative"},
        {CalendarParticipationStatus::accepted, u"accepted"},
        {CalendarParticipationStatus::declined, u"declined"},
    }};
}

// A plain value: every reader holds its own copy. Aggregate initialisation takes the fields in
// this order.
struct CalendarEventSummary {
    QString id; // the scoped id for Google and Microsoft events
    QString sourceID;
    QString title;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end; // exclusive
    QString location;
    QString meetLink;
    QString eventLink;
    QString calendarName;
    bool isAllDay = false;
    std::optional<QString> notesDocID;
    std::optional<QString> notesDocTitle;
    CalendarEventProvider provider = CalendarEventProvider::google;
    std::optional<QString> sourceAccountID; // trimmed, lower-cased e-mail
    QString sourceCalendarID;
    CalendarParticipationStatus participationStatus = CalendarParticipationStatus::needsAction;

    bool operator==(const CalendarEventSummary&) const = default;

    // The identity of a provider's event, the same whichever screen read it: the provider and
    // the SHA-256 of the compact JSON array [provider, account, calendar, source], the account
    // trimmed and lower-cased.
    static QString scopedID(CalendarEventProvider provider, const QString& accountID,
                            const QString& calendarID, const QString& sourceID);
};

size_t qHash(const CalendarEventSummary& event, size_t seed = 0);

enum class ExternalCalendarProvider { google, microsoft };

struct ExternalCalendarEvent {
    CalendarEventSummary summary;
    ExternalCalendarProvider provider = ExternalCalendarProvider::google;

    bool operator==(const ExternalCalendarEvent&) const = default;
};

struct SystemCalendarTimelineItem {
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
