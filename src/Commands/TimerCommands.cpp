/*
 * Turns a running session into booked time. startManualTimer closes the listed sessions through
 * stopManualTimer before it inserts its own; stopManualTimer adds the seconds to the task, logs
 * them, optionally builds a segment and removes the session. The caller supplies the active
 * sessions and the tracking flag, as neither is looked up here. The last three functions only
 * write switches in the settings and leave running sessions alone.
 */
#include "Commands/TimerCommands.h"

#include "Commands/TaskCommands.h"
#include "Commands/TaskScheduleCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

namespace {

const QString manualTimerName = QStringLiteral("Timer manual");
const QString manualTimerBundleId = QStringLiteral("manual.timer");

// Keeps the full milliseconds, unlike the task's total, and takes the timer's name as the title
// when the session has no task.
ActivitySegment::Fields manualSegment(const ActiveTaskSession& session, IssueTask* task,
                                      Project* project, qint64 elapsedMilliseconds,
                                      const QDateTime& now)
{
    ActivitySegment::Fields fields;
    fields.startedAt = session.startedAt();
    fields.endedAt = now;
    fields.durationMilliseconds = elapsedMilliseconds;
    fields.appBundleId = manualTimerBundleId;
    fields.appName = manualTimerName;
    fields.windowTitleSanitized = task ? task->title() : manualTimerName;
    fields.idleState = QStringLiteral("active");
    fields.attributionMethodRawValue = rawValue(AttributionMethod::manualTimer);
    fields.confidence = 1.0;
    fields.reviewStatus = rawValue(ActivityReviewStatus::accepted);
    fields.sourceRawValue = rawValue(ActivitySegmentSource::manual);
    fields.appliedAttributionRuleIDsRawValue = StableIDSetText::encode({});
    fields.task = task;
    fields.project = project;
    fields.createdAt = now;
    fields.updatedAt = now;
    return fields;
}

} // namespace

ActiveTaskSession* startManualTimer(IssueTask& task,
                                    const QList<ActiveTaskSession*>& activeSessions,
                                    Store::ModelContext& modelContext, bool trackingEnabled,
                                    const QDateTime& now)
{
    if (task.isCompleted() || isOperationallyBlocked(task))
        return nullptr;
    // Only the first session is compared. One for this task further down the list is stopped and
    // replaced by a new one.
    if (!activeSessions.isEmpty() && activeSessions.first()->task() == &task)
        return activeSessions.first();
    // All stops use the same `now` as the new session, so the old spans end exactly where the new
    // one starts. The list still holds the removed sessions afterwards.
    for (ActiveTaskSession* running : activeSessions)
        stopManualTimer(*running, modelContext, trackingEnabled, now);

    auto* session = modelContext.insert(
        std::make_unique<ActiveTaskSession>(now, &task, task.project(), now, now));
    // Without a duration given, setSchedule keeps the planned seconds of a task that was already
    // timed and sets 0 for any other.
    setSchedule(TaskSchedule::timed(now), std::nullopt, task, now);
    task.setExecutionStatusRawValue(rawValue(ExecutionStatus::doing));
    task.setUpdatedAt(now);
    return session;
}

ActivitySegment* stopManualTimer(ActiveTaskSession& session, Store::ModelContext& modelContext,
                                 bool trackingEnabled, const QDateTime& now)
{
    // Negative when the session starts after `now`, so the test below covers that case too.
    const qint64 elapsedMilliseconds = session.startedAt().msecsTo(now);
    if (elapsedMilliseconds < 1) {
        modelContext.remove(&session);
        return nullptr;
    }
    IssueTask* task = session.task();
    Project* project = session.project();
    // The session's own project wins; the task's current one only fills a gap.
    if (!project && task)
        project = task->project();

    // Rounds down at each stop: 90500 ms books 90 seconds, and two stops of 1500 ms book 2 in
    // total, not 3. A stop after 999 ms adds 0 but still writes the history entry.
    const qint64 elapsedSeconds = elapsedMilliseconds / 1000;
    if (task) {
        task->setActualSeconds(task->actualSeconds() + elapsedSeconds);
        task->setUpdatedAt(now);
        const QString detail =
            QStringLiteral("Timer manual: ") + TaskLogic::formatDuration(elapsedSeconds);
        modelContext.insert(std::make_unique<IssueEventLog>(IssueLogKind::manualTime,
                                                            LogActor::user, detail, now, task));
    }

    ActivitySegment* segment = nullptr;
    // With tracking off the result is null although the time was booked, so null does not mean
    // that nothing happened.
    if (trackingEnabled) {
        segment = modelContext.insert(std::make_unique<ActivitySegment>(
            manualSegment(session, task, project, elapsedMilliseconds, now)));
    }
    // Comes after the segment is built, because manualSegment still reads the session's start.
    modelContext.remove(&session);
    return segment;
}

void pauseTracking(AppSettings& settings, const QDateTime& now)
{
    settings.setTrackingEnabled(false);
    settings.setUpdatedAt(now);
}

void resumeTracking(AppSettings& settings, const QDateTime& now)
{
    settings.setTrackingEnabled(true);
    settings.setUpdatedAt(now);
}

void setPrivateMode(AppSettings& settings, bool isEnabled, const QDateTime& now)
{
    settings.setPrivateModeEnabled(isEnabled);
    settings.setUpdatedAt(now);
}

} // namespace IssueCommands
