// What the overview of one tag sums up of the tasks filed under it: counts, completion, overdue
// tasks, tracked and worked time, tasks per priority, and the first creation and the latest
// activity. Computed afresh from the records each time; `make` reads and changes nothing.
#pragma once

#include "Model/Tasks/TaskPriority.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class ActivitySegment;
class IssueTask;
struct TagTrackedTime;

struct TagMetrics {
    int total = 0;
    int open = 0;
    int completed = 0;
    int overdue = 0;
    qint64 trackedSeconds = 0;
    qint64 actualSeconds = 0;
    // Only priorities some tagged task has.
    QMap<TaskPriority, int> byPriority;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> lastActivity;

    // The tag's name is compared as given. Tracked time is the automatic segments of the tagged
    // tasks, each cut to whole seconds; the latest activity also counts manual segments' ends.
    static TagMetrics make(const QString& tag, const QList<IssueTask*>& tasks,
                           const QList<ActivitySegment*>& segments, const QDateTime& now);
    // The same of `tagged`, the tasks filed under the tag, and what their segments add.
    static TagMetrics of(const QList<IssueTask*>& tagged, const TagTrackedTime& tracked,
                         const QDateTime& now);

    // Completed over total, rounded half away from zero; 0 without tasks.
    int completionPercent() const;
};
