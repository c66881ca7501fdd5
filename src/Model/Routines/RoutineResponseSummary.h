// The outcomes of the occurrences first planned within a period: how many were done, left
// unanswered and snoozed, and how long after their planned time the done ones were done.
#pragma once

#include <QtGlobal>

struct RoutineResponseSummary {
    qint64 doneCount = 0;
    qint64 ignoredCount = 0;
    qint64 snoozeCount = 0;
    double stolenTimeSeconds = 0;

    bool operator==(const RoutineResponseSummary&) const = default;
};
