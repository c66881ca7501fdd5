// What the dashboard computes from: plain values of the activity segments and tasks, the chosen
// period, the calendar and the current minute. It holds no record, so it may cross to the
// thread that computes the metrics. The page takes the tasks (`snapshot`) and the thread reads
// the period's segments from the store (`DashboardStoreSegments`); two snapshots taken within
// one minute from unchanged tasks are equal, which is how the screen knows a redraw needs no
// new calculation.
#pragma once

#include "ActivityScreens/Dashboard/DashboardSegmentTable.h"
#include "Model/DateRanges/AppDateRange.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class IssueTask;

struct DashboardInput {
    using Segment = DashboardSegment;

    struct Task {
        bool completed = false;
        std::optional<QDateTime> completedAt;
        bool doing = false;
        bool blocked = false;

        static Task of(const IssueTask& task);
        bool operator==(const Task&) const = default;
    };

    DashboardSegmentTable segments;
    QList<Task> tasks;
    AppDateRange period = AppDateRange::defaultValue();
    TaskCalendar calendar = TaskCalendar::current();
    QDateTime now; // floored to the whole minute
    // The saves of segments, tasks and projects the page had seen: segments read for an
    // input of another count may be out of date.
    int recordsRevision = 0;

    // Every task, in the order given, and no segment; `now` is floored here.
    static DashboardInput snapshot(const QList<IssueTask*>& tasks, const AppDateRange& period,
                                   const TaskCalendar& calendar, const QDateTime& now);
    // The instant truncated to its minute.
    static QDateTime wholeMinute(const QDateTime& instant);

    bool operator==(const DashboardInput& other) const;
};
