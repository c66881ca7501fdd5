/*
 * Builds descriptors for the popover out of the task and routine models, filtering as it goes and
 * changing none of them. `openTasks` combines `origin` and `previousSchedule` for each task it
 * keeps, while `routines` works out one day and times every enabled routine for it.
 */
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Routines/ExtraDailyFrequency.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Model/Tasks/TaskScheduleDay.h"

#include <QUrl>

namespace TimelineCreationChoices {

namespace {

// A set instant wins over the day key, so a task with both is described as timed. A key that does
// not parse as an ISO date leaves the schedule at its default.
TimelinePreviousTaskSchedule previousSchedule(const IssueTask& task)
{
    TimelinePreviousTaskSchedule previous;
    if (task.scheduledAt())
        previous.schedule =
            TimelinePreviousTaskSchedule::Timed{*task.scheduledAt(), task.plannedDurationSeconds()};
    else if (const QDate day = QDate::fromString(task.scheduledDayKey(), Qt::ISODate);
             day.isValid())
        previous.schedule = day;
    return previous;
}

} // namespace

QString origin(const IssueTask& task)
{
    if (task.sourceLink()) {
        const QString host = QUrl(*task.sourceLink()).host().toLower();
        // Matches anywhere in the lower-cased host, so a company's own subdomain or server name
        // still counts.
        if (host.contains(u"atlassian") || host.contains(u"jira"))
            return QStringLiteral("Jira");
        if (host.contains(u"asana"))
            return QStringLiteral("Asana");
        if (!host.isEmpty())
            return host;
    }
    if (task.project() && !task.project()->name().isEmpty())
        return QStringLiteral("Projeto ") + task.project()->name();
    return QStringLiteral("Orv-Velmo");
}

QList<TimelineOpenTaskDescriptor> openTasks(const QList<IssueTask*>& tasks)
{
    QList<TimelineOpenTaskDescriptor> descriptors;
    for (const IssueTask* task : tasks) {
        if (task->isCompleted() || TaskLogic::isCalendarEventRepresentation(*task))
            continue;
        descriptors.append({task->stableID(), task->title(), origin(*task), previousSchedule(*task),
                            task->createdAt()});
    }
    return descriptors;
}

QList<TimelineRoutineDescriptor> routines(const QList<Routine>& routines,
                                          const QDateTime& reference, const TaskCalendar& calendar)
{
    // The day is the one `reference` falls on in the calendar's time zone, which near midnight can
    // differ from the date in its own zone.
    const TaskScheduleDay day(reference, calendar.timeZone());
    QList<TimelineRoutineDescriptor> descriptors;
    for (const Routine& routine : routines) {
        if (!routine.isEnabled)
            continue;
        const RoutineTiming timing = routine.timing(day);
        // A start of 7:05 lasting 30 minutes gives "07:05 · 30 min · " and then the frequency's
        // title. The casts are needed because %d reads an int from the variable arguments.
        const QString summary =
            QString::asprintf("%02d:%02d · %d min · ", int(timing.startHour),
                              int(timing.startMinute), int(timing.durationMinutes)) +
            title(routine.extraDaily);
        // Either sign is enough to count as a system routine: the flag, or an id that is a raw
        // value of SystemRoutineKind.
        descriptors.append({routine.id, routine.name,
                            routine.isSystem || fromRaw<SystemRoutineKind>(routine.id).has_value(),
                            summary,
                            int(routine.intradayOccurrenceStarts(reference, calendar).size())});
    }
    return descriptors;
}

} // namespace TimelineCreationChoices
