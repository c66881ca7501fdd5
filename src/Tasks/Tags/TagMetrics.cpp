#include "Tasks/Tags/TagMetrics.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Tags/TaggedTasks.h"

#include <QSet>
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
    TagMetrics metrics;
    const QList<IssueTask*> tagged = TaggedTasks::of(tag, tasks);
    const QSet<const IssueTask*> taggedSet(tagged.cbegin(), tagged.cend());
    metrics.total = int(tagged.size());
    for (const IssueTask* task : tagged) {
        const bool completed = task->isCompleted();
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
    for (const ActivitySegment* segment : segments) {
        if (!segment->task() || !taggedSet.contains(segment->task()))
            continue;
        if (segment->source() != ActivitySegmentSource::manual)
            metrics.trackedSeconds += segment->durationMilliseconds() / 1000;
        if (segment->endedAt())
            keepLatest(metrics.lastActivity, *segment->endedAt());
    }
    return metrics;
}

int TagMetrics::completionPercent() const
{
    if (total < 1)
        return 0;
    return int(std::round(double(completed) / double(total) * 100));
}
