// The rules that every task screen shares: which tasks a sidebar destination lists, the
// free-text search, the filter chips, the today to-do queue, the list a task belongs in by
// its schedule, tag text, calendar mirrors and duration text. Nothing here writes; every
// operation keeps the order of the tasks it is given unless it says otherwise. Days and
// weeks are those of the given calendar at the given instant, so the rules never read the
// clock.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskScheduleRoute.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class IssueTask;
class TaskFilter;
struct TaskFilterChip;

namespace TaskLogic {

// The tasks that the destination lists, calendar mirrors left out, narrowed by the search:
//   inbox: list status inbox (an unrecognised stored status included), whatever the schedule;
//   today: open tasks scheduled on the day of `now`;
//   upcoming: open tasks not scheduled on that day, unscheduled ones included;
//   completed: completed tasks;
//   a project: open tasks of the project and of all its subprojects, by stableID;
//   a tag: open tasks with that tag, letter case ignored;
//   a page: every open task.
QList<IssueTask*> filteredTasks(const QList<IssueTask*>& tasks, const TaskFilter& filter,
                                const QString& searchText, const TaskCalendar& calendar,
                                const QDateTime& now);

// The tasks whose title, detail, source link, project name or one of whose tags contains the
// trimmed query, letter case ignored by the current locale's rules and accents ignored as the
// toolbar's search ignores them. A blank query keeps every task.
QList<IssueTask*> applySearch(const QString& query, const QList<IssueTask*>& tasks);

// The tasks that the chips let through: chips of one parameter are alternatives, and every
// parameter present must hold. No chips keep every task.
QList<IssueTask*> applyChips(const QList<TaskFilterChip>& chips, const QList<IssueTask*>& tasks,
                             const TaskCalendar& calendar, const QDateTime& now);

// Today's tasks still to do, by ascending board order, the newer task first on a tie.
QList<IssueTask*> todayTodoQueue(const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                                 const QDateTime& now);

// completed for a completed task, today for one scheduled on the day of `now`, else upcoming.
TaskScheduleRoute scheduleRoute(const IssueTask& task, const TaskCalendar& calendar,
                                const QDateTime& now);
// The same against the bounds of now's day worked out once, for a pass over many tasks.
TaskScheduleRoute scheduleRoute(const IssueTask& task, const TaskCalendar::Day& today);
// Whether the task's schedule falls on `day`: its start when it has a valid one, else its day.
bool isScheduledOn(const IssueTask& task, const TaskCalendar::Day& day);

// The tasks that are not calendar mirrors.
QList<IssueTask*> taskItems(const QList<IssueTask*>& tasks);

// Whether the task only mirrors a calendar event: it has a source link, and that link is a
// calendar link or its detail opens the way calendar imports word it.
bool isCalendarEventRepresentation(const IssueTask& task);

// The tag name a text denotes: trimmed, leading "#" characters dropped; letter case kept.
QString normalizedTag(const QString& text);

// The tag names of a tags text, split at commas only, each normalised, blanks dropped, and a
// name equal to an earlier one but for letter case dropped; in the order of the text.
QStringList tags(const QString& tagsText);

// Whether one of the task's tags is the tag that `name` denotes, letter case ignored.
bool hasTag(const IssueTask& task, const QString& name);

// Every tag the tasks carry, the first form met of names equal but for letter case, sorted by
// the current locale's order with letter case ignored.
QStringList allTags(const QList<IssueTask*>& tasks);

// "1h 2m", "2m 5s" or "7s"; a negative count reads as 0.
QString formatDuration(qint64 seconds);
// The same, appended to `text`.
void appendDuration(QString& text, qint64 seconds);

} // namespace TaskLogic
