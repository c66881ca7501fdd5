// The start time and length of a routine in force on one day.
#pragma once

#include <QtGlobal>

struct RoutineTiming {
    qint64 startHour = 9;
    qint64 startMinute = 0;
    qint64 durationMinutes = 15;

    bool operator==(const RoutineTiming&) const = default;
};
