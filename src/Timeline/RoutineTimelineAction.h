// What the user picks on a routine card: postpone the occurrence by some seconds, or mark it
// done.
#pragma once

#include <QList>

struct RoutineTimelineAction {
    enum class Kind { snooze, complete };
    Kind kind = Kind::complete;
    double snoozeSeconds = 0;

    static RoutineTimelineAction snooze(double seconds) { return {Kind::snooze, seconds}; }
    static RoutineTimelineAction complete() { return {Kind::complete, 0}; }

    bool operator==(const RoutineTimelineAction& other) const
    {
        return kind == other.kind &&
               (kind == Kind::complete || snoozeSeconds == other.snoozeSeconds);
    }
};
