// A stretch of time from a start to an end not before it, as the timeline measures cards, busy
// time and its window.
#pragma once

#include <QDateTime>

struct TimelineInterval {
    QDateTime start;
    QDateTime end;

    double seconds() const { return start.msecsTo(end) / 1000.0; }
    bool operator==(const TimelineInterval&) const = default;
};
