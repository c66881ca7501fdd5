// The deterministic planner of the day organisation: tasks laid back to back from the later
// of the work start and now, each pushed past every busy interval it would overlap (touching
// at an edge is no overlap), until the first that would end after the work end.
#pragma once

#include "Tasks/Planning/BusyInterval.h"

#include <QList>
#include <QString>

struct PlannerTask {
    QString id;
    // 0 for low up to 3 for urgent.
    int priorityWeight = 1;
    qint64 estimateSeconds = 0;
};

struct PlannedSlot {
    QString id;
    QDateTime start;
    QDateTime end;

    bool operator==(const PlannedSlot&) const = default;
};

namespace DayPlanner {

// Without `preserveOrder` the tasks go by priority, then longest first, ties as given.
// The slots come back in the order they were placed.
QList<PlannedSlot> plan(QList<PlannerTask> tasks, QList<BusyInterval> busy,
                        const QDateTime& workdayStart, const QDateTime& workdayEnd,
                        const QDateTime& now, bool preserveOrder);

} // namespace DayPlanner
