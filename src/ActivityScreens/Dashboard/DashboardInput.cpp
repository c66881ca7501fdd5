#include "ActivityScreens/Dashboard/DashboardInput.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"

DashboardInput::Segment DashboardInput::Segment::of(const ActivitySegment& segment)
{
    Segment copy;
    copy.start = segment.startedAt();
    copy.end = segment.endedAt();
    copy.milliseconds = segment.durationMilliseconds();
    copy.automatic = segment.source() == ActivitySegmentSource::auto_;
    const IssueTask* task = segment.task();
    const Project* project =
        segment.project() ? segment.project() : (task ? task->project() : nullptr);
    copy.assigned =
        segment.attributionMethod() != AttributionMethod::unassigned && (task || segment.project());
    copy.appID = segment.appBundleId();
    copy.appName = segment.appName();
    if (task) {
        copy.taskID = task->stableID();
        copy.taskName = task->title();
    }
    if (project) {
        copy.projectID = project->stableID();
        copy.projectName = project->name();
    }
    return copy;
}

DashboardInput::Task DashboardInput::Task::of(const IssueTask& task)
{
    const IssueTask* blocker = task.blockedBy();
    return {.completed = task.isCompleted(),
            .completedAt = task.completedAt(),
            .doing = task.executionStatus() == ExecutionStatus::doing,
            .blocked = task.executionStatus() == ExecutionStatus::blocked ||
                       (blocker && blocker->isOpen())};
}

DashboardInput DashboardInput::snapshot(const QList<ActivitySegment*>& segments,
                                        const QList<IssueTask*>& tasks, const AppDateRange& period,
                                        const TaskCalendar& calendar, const QDateTime& now)
{
    DashboardInput input{.period = period, .calendar = calendar, .now = wholeMinute(now)};
    input.segments.reserve(segments.size());
    for (const ActivitySegment* segment : segments)
        input.segments.append(Segment::of(*segment));
    input.tasks.reserve(tasks.size());
    for (const IssueTask* task : tasks)
        input.tasks.append(Task::of(*task));
    return input;
}

QDateTime DashboardInput::wholeMinute(const QDateTime& instant)
{
    const qint64 seconds = instant.toSecsSinceEpoch();
    const qint64 floored = seconds >= 0 ? seconds / 60 * 60 : -((-seconds + 59) / 60) * 60;
    return QDateTime::fromSecsSinceEpoch(floored, Qt::UTC);
}

bool DashboardInput::operator==(const DashboardInput& other) const
{
    return segments == other.segments && tasks == other.tasks && period == other.period &&
           calendar.timeZone() == other.calendar.timeZone() &&
           calendar.firstDayOfWeek() == other.calendar.firstDayOfWeek() && now == other.now;
}
