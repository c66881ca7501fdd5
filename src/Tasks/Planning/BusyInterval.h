// A stretch of the day that is already taken: a timed task, a meal, a routine or an event.
#pragma once

#include <QDateTime>

struct BusyInterval {
    QDateTime start;
    QDateTime end;

    bool operator==(const BusyInterval&) const = default;
};
