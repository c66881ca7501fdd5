// The rules behind the completed-tasks calendar, which looks backward: the days each mode shows,
// ending on a day never later than today, the finished tasks of one day, newest completion
// first, and the finished tasks without a completion time, most recently changed first.
#pragma once

#include "Tasks/Completed/CompletedTaskDisplayMode.h"

#include <QDateTime>
#include <QList>

class IssueTask;
class TaskCalendar;

namespace CompletedCalendarLogic {

QList<QDateTime> days(CompletedTaskDisplayMode mode, const QDateTime& anchor, const QDateTime& now,
                      const TaskCalendar& calendar);
QList<IssueTask*> tasks(const QList<IssueTask*>& tasks, const QDateTime& day,
                        const TaskCalendar& calendar);
QList<IssueTask*> undated(const QList<IssueTask*>& tasks);

} // namespace CompletedCalendarLogic
