// Today's events of the user's calendars, as the day organisation reads them: whether every
// source and calendar was read in full, and each event's times.
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

struct CalendarDayEvent {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    bool isAllDay = false;
};

struct CalendarDayEvents {
    bool isComplete = true;
    QList<CalendarDayEvent> events;
};
