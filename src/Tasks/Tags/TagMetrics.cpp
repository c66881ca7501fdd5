/*
 * Folds the tagged tasks into one set of figures in a single pass, then adds what their time
 * segments contribute. `make` picks the tagged tasks and sums their segments in memory before
 * handing both to `of`; a caller that already has the tracked time calls `of` directly, so both
 * ways share the same counting rules.
 */
#include "Tasks/Tags/TagMetrics.h"

#include "Model/Tasks/IssueTask.h"
#include "Tasks/Tags/TagTrackedTime.h"
#include "Tasks/Tags/TaggedTasks.h"

#include <cmath>

namespace {

void keepLatest(std::optional<QDateTime>& latest, const QDateTime& date)
{
    if (!latest || date > *latest)
        latest = date;
}

} // namespace

TagMetrics TagMetrics::make(const QString& tag, const QList<IssueTask*>& tasks,
                            const QList<ActivitySegment*>& segments, const QDateTime& now)
{
    const QList<IssueTask*> tagged = TaggedTasks::of(tag, tasks);
    return of(tagged, TagTrackedTime::of(segments, {tagged.cbegin(), tagged.cend()}), now);
}

TagMetrics TagMetrics::of(const QList<IssueTask*>& tagged, const TagTrackedTime& tracked,
                          const QDateTime& now)
{
    TagMetrics metrics;
    metrics.total = int(tagged.size());
    for (const IssueTask* task : tagged) {
        const bool completed = task->isCompleted();
        // A completed task is never overdue, whatever its due date. A due date equal to `now` is
        // not overdue yet.
        if (completed)
            ++metrics.completed;
        else if (task->dueAt() && *task->dueAt() < now)
            ++metrics.overdue;
        metrics.actualSeconds += task->actualSeconds();
        ++metrics.byPriority[task->priority()];
        if (!metrics.createdAt || task->createdAt() < *metrics.createdAt)
            metrics.createdAt = task->createdAt();
        keepLatest(metrics.lastActivity, task->updatedAt());
    }
    metrics.open = metrics.total - metrics.completed;
    metrics.trackedSeconds = tracked.seconds;
    // A segment that ended after the last task update moves the latest activity forward; an
    // earlier end changes nothing.
    if (tracked.lastEnd)
        keepLatest(metrics.lastActivity, *tracked.lastEnd);
    return metrics;
}

int TagMetrics::completionPercent() const
{
    if (total < 1)
        return 0;
    // One task of 8 completed is 12.5, which gives 13.
    return int(std::round(double(completed) / double(total) * 100));
}
