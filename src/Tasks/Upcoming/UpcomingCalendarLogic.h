// The planner's rules over its records: the days each mode shows (never today or earlier),
// which tasks are open for planning, which of them have no schedule or lie ahead, and how a
// task, a routine occurrence or a calendar event becomes a planner entry. The planner's whole
// list is `items`: tasks, routine occurrences of the shown days and meetings, narrowed by the
// engagement filter and ordered by start, then id.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskPlanningResolution.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Tasks/Upcoming/UpcomingCalendarItem.h"
#include "Tasks/Upcoming/UpcomingCalendarMode.h"
#include "Timeline/TimelineEngagementFilter.h"
#include "Timeline/TimelineMarker.h"

#include <QList>
#include <QSet>

class IssueTask;
class TaskCalendar;

namespace UpcomingCalendarLogic {

inline constexpr qint64 defaultTimedSeconds = 1800;
inline constexpr qint64 defaultAllDaySeconds = 86400;

QList<QDateTime> days(UpcomingCalendarMode mode, const QDateTime& anchor, const QDateTime& now,
                      const TaskCalendar& calendar);
// In input order, less the completed tasks and those planned on the day of `now`.
QList<IssueTask*> eligibleTasks(const QList<IssueTask*>& tasks, const QDateTime& now,
                                const TaskCalendar& calendar);
QList<IssueTask*> unscheduled(const QList<IssueTask*>& tasks);
// The tasks planned on a day, past days as well as the days to come, by their schedule date
// (noon for a day without time), then by creation: an open task left on a past day is still
// to be done, and it comes first.
QList<IssueTask*> dated(const QList<IssueTask*>& tasks, const TaskCalendar& calendar);

std::optional<UpcomingCalendarItem> calendarItem(const IssueTask& task,
                                                 const TaskCalendar& calendar);
std::optional<UpcomingCalendarItem> calendarItem(const CalendarEventSummary& event,
                                                 const TaskCalendar& calendar);
// A routine occurrence's marker as an entry.
UpcomingCalendarItem routineItem(const TimelineMarker& marker);
// The events the user did not decline, in input order.
QList<UpcomingCalendarItem> calendarItems(const QList<CalendarEventSummary>& events,
                                          const TaskCalendar& calendar);
// An imported Jira or Asana task with its local plan, as a timed or whole-day entry; none
// without a schedule.
std::optional<UpcomingCalendarItem> calendarItem(const ExternalTaskPlanningResolution& resolution,
                                                 const TaskCalendar& calendar);

struct Inputs {
    QList<IssueTask*> tasks;
    // The imported tasks; like the user's own, those planned from tomorrow on are entries.
    QList<ExternalTaskPlanningResolution> importedTasks;
    QList<Routine> routines;
    RoutineResponseArchive routineResponses;
    // Routines are laid out on these days only; tasks and meetings are not bounded by them.
    QList<QDateTime> days;
    QList<CalendarEventSummary> events;
    QSet<TimelineEngagementKind> engagementKinds;
    // Tasks, imported ones included, only where they overlap `days` (none without days): what a
    // period shows, without the entries of the tasks beyond it.
    bool tasksOfTheDaysOnly = false;
};
QList<UpcomingCalendarItem> items(const Inputs& inputs, const QDateTime& now,
                                  const TaskCalendar& calendar);
// The entries of `items` that overlap the day, clipped to it, by start then id.
QList<UpcomingCalendarItem> items(const QList<UpcomingCalendarItem>& items, const QDateTime& day,
                                  const TaskCalendar& calendar);
// The same for every day of `days` (ascending) in one pass over the entries.
QList<QList<UpcomingCalendarItem>> itemsByDay(const QList<UpcomingCalendarItem>& items,
                                              const QList<QDateTime>& days,
                                              const TaskCalendar& calendar);

} // namespace UpcomingCalendarLogic
