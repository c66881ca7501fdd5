// The calendar that task lists read days and weeks in: the Gregorian calendar in one time
// zone, with weeks that start on a given day. The lists take it as a value so that "today"
// and "this week" do not depend on the machine that runs them.
#pragma once

#include "Model/Tasks/TaskScheduleDay.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

class TaskCalendar {
public:
    // The first and last instant of a week; both belong to it.
    struct Interval {
        QDateTime start;
        QDateTime end;
    };

    TaskCalendar(const QTimeZone& timeZone, Qt::DayOfWeek firstDayOfWeek);

    // The user's calendar: the system's time zone and the system locale's first weekday.
    static TaskCalendar current();

    QTimeZone timeZone() const { return m_timeZone; }
    Qt::DayOfWeek firstDayOfWeek() const { return m_firstDayOfWeek; }

    // The day on which the instant falls in this calendar's time zone.
    TaskScheduleDay day(const QDateTime& instant) const;
    // Whether both instants fall on the same day; an invalid instant falls on no day.
    bool isSameDay(const QDateTime& a, const QDateTime& b) const;
    // The day that holds `instant`, with its first instant and the first of the next day, so
    // many instants can be tested against one day without converting each of them.
    struct Day {
        TaskScheduleDay day{1, 1, 1};
        // The day's key, for comparing stored keys as text: a key spells its day one way only.
        QString key = day.rawValue();
        qint64 startMs = 0;
        qint64 endMs = 0; // exclusive
        bool contains(const QDateTime& instant) const
        {
            const qint64 ms = instant.toMSecsSinceEpoch();
            return instant.isValid() && ms >= startMs && ms < endMs;
        }
        // The same day with the same bounds, so in the same time zone.
        bool operator==(const Day&) const = default;
    };
    Day dayContaining(const QDateTime& instant) const;
    // From the first instant of the week that holds `instant` to the first instant of the
    // next week. None when either instant does not exist in the time zone.
    std::optional<Interval> week(const QDateTime& instant) const;

private:
    QTimeZone m_timeZone;
    Qt::DayOfWeek m_firstDayOfWeek;
};
