// Which tasks the panel offers a timer for: today's open, unblocked tasks that are not
// calendar mirrors, at most eight, newest first; the same less the running one for switching;
// and the task remembered as paused.
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

class ActiveTaskSession;
class IssueTask;
class TaskCalendar;

namespace MenuBarTaskChoices {

inline constexpr int maximumTodaysTasks = 8;

// `tasks` newest first; the order is kept.
QList<IssueTask*> todaysTasks(const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                              const QDateTime& now);
// `todaysTasks` without the running timer's task; all of them when there is no timer or it
// has no task.
QList<IssueTask*> switchableTasks(const QList<IssueTask*>& todaysTasks,
                                  const ActiveTaskSession* runningTimer);
// The first task with that stable ID; none when there is no ID or no task has it.
IssueTask* pausedTask(const QList<IssueTask*>& tasks, const std::optional<QString>& stableID);

} // namespace MenuBarTaskChoices
