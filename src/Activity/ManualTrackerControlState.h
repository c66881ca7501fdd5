// What the toolbar's manual timer control shows, from the store and the paused preference:
// the running timer (the first session), else the paused task when it is still found, else
// the start menu over today's tasks: the ones planned for today, not completed, not blocked
// by an open task and not calendar mirrors, in the order given.
#pragma once

#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class ActiveTaskSession;
class IssueTask;

struct ManualTrackerControlState {
    enum class Kind { running, paused, idle };

    Kind kind = Kind::idle;
    ActiveTaskSession* session = nullptr;
    IssueTask* pausedTask = nullptr;
    QList<IssueTask*> todayTasks;

    // `sessions` oldest first, `tasks` newest first.
    static ManualTrackerControlState make(const QList<ActiveTaskSession*>& sessions,
                                          const QList<IssueTask*>& tasks,
                                          const std::optional<QString>& pausedTaskStableID,
                                          const TaskCalendar& calendar, const QDateTime& now);
    // The same with today's tasks already picked by `tasksForToday` and the paused task already
    // found (none when it is gone or none is paused).
    static ManualTrackerControlState make(const QList<ActiveTaskSession*>& sessions,
                                          IssueTask* pausedTask, QList<IssueTask*> todayTasks);
    // The tasks of `tasks` the start menu offers on the day of `now`, in their order.
    static QList<IssueTask*> tasksForToday(const QList<IssueTask*>& tasks,
                                           const TaskCalendar& calendar, const QDateTime& now);
    static bool isTodayTask(const IssueTask& task, const TaskCalendar& calendar,
                            const QDateTime& now);
    static bool isTodayTask(const IssueTask& task, const TaskCalendar::Day& today);
    // The timed task's title, or "Cronômetro manual" for a timer without one.
    static QString timerTitle(const ActiveTaskSession& session);
    // The whole seconds since the start, never below 0, as a task duration.
    static QString elapsedText(const ActiveTaskSession& session, const QDateTime& now);
};
