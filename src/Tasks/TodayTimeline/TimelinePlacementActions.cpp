/*
 * Carries out what the creation popover or a routine card asks for, with every change passing the
 * write gate. Tasks are changed as store models and persisted through TaskCreation, together with
 * a closure that undoes the change; routines and their response history live in the user defaults.
 * A refused request returns before anything is altered. Once a routine change is stored,
 * `synchronizeTimelineRoutines` is scheduled; once a task is persisted, it becomes the selected
 * one.
 */
#include "Tasks/TodayTimeline/TimelinePlacementActions.h"

#include "Assistant/CharacterCount.h"
#include "Commands/TaskScheduleCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"

#include <QTimer>
#include <algorithm>

namespace {

qint64 blockSeconds(const BusyInterval& interval)
{
    // Rounds to the nearest second: 1799500 ms gives 1800.
    return qRound64(double(interval.start.msecsTo(interval.end)) / 1000.0);
}

qint64 blockMinutes(const BusyInterval& interval)
{
    // Rounds to the nearest minute but never below 1: 44 min 40 s gives 45, and a block of 20
    // seconds, which passes `hasPositiveLength`, gives 1 instead of 0.
    return std::max<qint64>(1, qRound64(double(interval.start.msecsTo(interval.end)) / 60000.0));
}

// The time of day of the instant in the user's calendar.
QTime calendarClockTime(const QDateTime& instant)
{
    return instant.toTimeZone(TaskCalendar::current().timeZone()).time();
}

bool hasPositiveLength(const BusyInterval& interval)
{
    // Also false when either end is an invalid date, since msecsTo then returns 0.
    return interval.start.msecsTo(interval.end) > 0;
}

// A task's plan as it was, to be written back.
struct TimelineTaskScheduleSnapshot {
    QString scheduledDayKey;
    std::optional<QDateTime> scheduledAt;
    qint64 plannedDurationSeconds;
    QDateTime updatedAt;

    // Copies the values when constructed, so it has to be made before the schedule is changed.
    explicit TimelineTaskScheduleSnapshot(const IssueTask& task)
        : scheduledDayKey(task.scheduledDayKey()), scheduledAt(task.scheduledAt()),
          plannedDurationSeconds(task.plannedDurationSeconds()), updatedAt(task.updatedAt())
    {
    }

    void restore(IssueTask& task) const
    {
        task.setScheduledDayKey(scheduledDayKey);
        task.setScheduledAt(scheduledAt);
        task.setPlannedDurationSeconds(plannedDurationSeconds);
        // Written last, so the old time stands whatever the setters above do to it.
        task.setUpdatedAt(updatedAt);
    }
};

} // namespace

TimelinePlacementActions::TimelinePlacementActions(ScreenHost& state, TaskCreation& taskCreation,
                                                   Platform::UserDefaults& defaults,
                                                   bool isIsolated, Hooks hooks)
    : m_state(state), m_taskCreation(taskCreation), m_defaults(defaults), m_isIsolated(isIsolated),
      m_hooks(std::move(hooks))
{
}

bool TimelinePlacementActions::createTimelineTask(const QString& title,
                                                  const BusyInterval& interval)
{
    if (!m_state.writeGate().permit())
        return false;
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !hasPositiveLength(interval))
        return false;
    // One reading of the clock serves creation, update and scheduling, so the new task's times
    // agree.
    const QDateTime now = m_state.screenContext().clock().now().toLocalTime();
    IssueTask* task = nullptr;
    if (!m_state.writeGate().stage([&](Store::ModelContext& store) {
            // The context takes over the object; `task` is a plain pointer to it, used below to
            // schedule it and, if need be, to remove it.
            task = store.insert(std::make_unique<IssueTask>(
                IssueTask::Fields{.title = trimmed, .createdAt = now, .updatedAt = now}));
        }))
        return false;
    IssueCommands::setSchedule(TaskSchedule::timed(interval.start), blockSeconds(interval), *task,
                               now);
    // A copy, because the queried list may or may not hold the new task yet. It is looked up by
    // stable id and appended only when missing, so it is not handed over twice.
    QList<IssueTask*> tasks = m_state.queries().tasks();
    if (!std::any_of(tasks.cbegin(), tasks.cend(), [task](const IssueTask* listed) {
            return listed->stableID() == task->stableID();
        }))
        tasks.append(task);
    // The closure is the undo for a failed persist: it takes the inserted task out again, so no
    // task is left that the user was told could not be made.
    if (!m_taskCreation.persistTimelineTasks(tasks, [this, task] {
            m_state.writeGate().stage([task](Store::ModelContext& store) { store.remove(task); });
        }))
        return false;
    // Selected only after persisting, so the selection cannot point to a task the undo has
    // removed.
    m_state.setSelectedTask(task);
    return true;
}

bool TimelinePlacementActions::assignTimelineTask(const QString& taskID,
                                                  const BusyInterval& interval)
{
    if (!m_state.writeGate().permit() || !hasPositiveLength(interval))
        return false;
    const QList<IssueTask*>& tasks = m_state.queries().tasks();
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
        return task->stableID() == taskID;
    });
    if (found == tasks.cend())
        return false;
    IssueTask* task = *found;
    // Applies the same test as the popover's list of open tasks, because the task may have been
    // completed since that list was built.
    if (task->isCompleted() || TaskLogic::isCalendarEventRepresentation(*task))
        return false;
    // The closure below holds this by reference, so persistTimelineTasks must be done with it
    // before returning.
    const TimelineTaskScheduleSnapshot before(*task);
    IssueCommands::setSchedule(TaskSchedule::timed(interval.start), blockSeconds(interval), *task,
                               m_state.screenContext().clock().now().toLocalTime());
    if (!m_taskCreation.persistTimelineTasks(m_state.queries().tasks(),
                                             [&before, task] { before.restore(*task); }))
        return false;
    m_state.setSelectedTask(task);
    return true;
}

bool TimelinePlacementActions::createTimelineRoutine(const QString& name,
                                                     const BusyInterval& interval)
{
    if (!m_state.writeGate().permit())
        return false;
    const QString trimmed = name.trimmed();
    // The length is counted after trimming, so spaces around the name do not use up the limit.
    if (trimmed.isEmpty() || Assistant::characterCount(trimmed) > maximumRoutineNameLength ||
        !hasPositiveLength(interval))
        return false;
    Routine routine = Routine::newUserRoutine(trimmed);
    const QTime start = calendarClockTime(interval.start);
    routine.startHour = start.isValid() ? start.hour() : 9;
    routine.startMinute = start.isValid() ? start.minute() : 0;
    routine.durationMinutes = blockMinutes(interval);
    // The recurrence begins on the block's own day in the user's calendar, not on the day of
    // creation: a block drawn for tomorrow makes a routine that starts tomorrow.
    routine.recurrenceStartDayKey = TaskCalendar::current().day(interval.start).rawValue();
    routine.extraDaily = ExtraDailyFrequency::everyDay;
    if (!m_state.writeGate().run([&] { RoutineStore::upsert(routine, m_defaults); }))
        return false;
    synchronizeTimelineRoutines();
    return true;
}

bool TimelinePlacementActions::placeTimelineRoutine(const QString& routineID,
                                                    const BusyInterval& interval,
                                                    TimelineRoutinePlacementScope scope)
{
    if (!m_state.writeGate().permit() || !hasPositiveLength(interval))
        return false;
    // Read again from the defaults, since the routine may have been disabled or removed after the
    // popover listed it.
    const QList<Routine> routines = RoutineStore::all(m_defaults);
    const auto found =
        std::find_if(routines.cbegin(), routines.cend(),
                     [&](const Routine& routine) { return routine.id == routineID; });
    if (found == routines.cend() || !found->isEnabled)
        return false;
    Routine routine = *found;
    const TaskCalendar calendar = TaskCalendar::current();

    // This scope rewrites the routine's own timing, with the block's start passed along as the
    // moment of the change. Any other scope leaves the routine as it is and records an exception
    // in the response history.
    if (scope == TimelineRoutinePlacementScope::futurePattern) {
        const QTime start = calendarClockTime(interval.start);
        // The limits apply to the fallback as well, so a stored hour or minute out of range is not
        // carried into the new timing.
        const RoutineTiming timing{
            .startHour =
                std::clamp<qint64>(start.isValid() ? start.hour() : routine.startHour, 0, 23),
            .startMinute =
                std::clamp<qint64>(start.isValid() ? start.minute() : routine.startMinute, 0, 59),
            .durationMinutes = blockMinutes(interval)};
        routine.replaceTiming(timing, interval.start, calendar);
        if (!m_state.writeGate().run([&] { RoutineStore::upsert(routine, m_defaults); }))
            return false;
        synchronizeTimelineRoutines();
        return true;
    }

    // A missing hook gives an empty list, which is refused just like a hook that finds no
    // placement.
    const QList<RoutineScheduleExceptionPlacement> placements =
        m_hooks.dayPlacements ? m_hooks.dayPlacements(routine, interval)
                              : QList<RoutineScheduleExceptionPlacement>();
    if (placements.isEmpty())
        return false;
    // Stays false if the gate does not run the closure, so that case also returns false and
    // schedules no synchronization.
    bool recorded = false;
    m_state.writeGate().run([&] {
        // Covers the whole load, change and save, the same lock that
        // `RoutineTimelineResponses::record` takes, so an answer given meanwhile is not
        // overwritten.
        const std::lock_guard lock(RoutineResponseStore::storageLock());
        RoutineResponseArchive archive = RoutineResponseStore::archiveUnlocked(m_defaults);
        recorded = archive
                       .scheduleDayException(routine.id, routine.name, placements,
                                             blockMinutes(interval), calendar)
                       .has_value();
        RoutineResponseStore::saveUnlocked(archive, m_defaults);
    });
    if (recorded)
        synchronizeTimelineRoutines();
    return recorded;
}

std::optional<RoutineResponseArchive>
TimelinePlacementActions::answerTimelineRoutine(const RoutineTimelineAction& action,
                                                const TimelineMarker& item, const QDateTime& now)
{
    // Remains empty both when the gate does not run the closure and when the answer is refused;
    // the caller cannot tell the two apart.
    std::optional<RoutineResponseArchive> stored;
    m_state.writeGate().run(
        [&] { stored = RoutineTimelineResponses::record(m_defaults, action, item, now); });
    if (stored)
        synchronizeTimelineRoutines();
    return stored;
}

// Later on the main thread, never awaited.
void TimelinePlacementActions::synchronizeTimelineRoutines()
{
    // An isolated instance still stores its changes but passes none of them on to the hook.
    if (m_isIsolated || !m_hooks.synchronizeRoutines)
        return;
    // The routines are read now, not when the closure runs, so it delivers the list as it stood
    // after this change. It owns the list and a copy of the hook and does not use `this`.
    m_state.later([synchronize = m_hooks.synchronizeRoutines,
                   routines = RoutineStore::all(m_defaults)] { synchronize(routines); });
}
