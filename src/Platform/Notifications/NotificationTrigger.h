// When a scheduled notification fires: on a local clock time (of one day, or of every day
// that matches the given date fields), or after an interval, once or repeating.
//
// Calendar triggers fire at second 0 of their minute, in the time zone in force when the fire
// date is worked out. For a one-shot trigger the search for a match starts at the beginning
// of the current minute, so a trigger for the minute now running fires at once, and one for a
// minute that is over (with nothing later matching) never fires. A repeating one is searched
// from the next minute on, so that planning it again never repeats a delivery.
#pragma once

#include "Platform/Notifications/NotificationError.h"

#include <QDateTime>
#include <optional>

namespace Platform {

// The date fields a calendar trigger matches; absent fields match any value. The hour and
// minute are always given.
struct CalendarMatch {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const CalendarMatch&, const CalendarMatch&) = default;
    // The minute of `date`, in local time, as a one-day match.
    static CalendarMatch minuteOf(const QDateTime& date);
};

class NotificationTrigger {
public:
    enum class Kind { Calendar, TimeInterval };

    static NotificationTrigger calendar(const CalendarMatch& match, bool repeats);
    // Repeating intervals must be at least a minute.
    static NotificationTrigger timeInterval(double seconds, bool repeats);

    Kind kind() const { return m_kind; }
    bool repeats() const { return m_repeats; }
    const CalendarMatch& calendarMatch() const { return m_match; }
    double intervalSeconds() const { return m_seconds; }

    // Why the trigger can never be used (a field out of range, a short interval), if it can't.
    std::optional<NotificationError> validationError() const;

    // The first fire date of a request added at `addedAt`; invalid when it never fires.
    QDateTime firstFireDate(const QDateTime& addedAt) const;
    // For a repeating trigger that fired at `fired`: the next fire date later than `now`.
    QDateTime fireDateAfter(const QDateTime& fired, const QDateTime& now) const;

    friend bool operator==(const NotificationTrigger&, const NotificationTrigger&) = default;

private:
    NotificationTrigger() = default;
    QDateTime calendarMatchFrom(const QDateTime& from) const;

    Kind m_kind = Kind::Calendar;
    bool m_repeats = false;
    CalendarMatch m_match;
    double m_seconds = 0;
};

} // namespace Platform
