// Which task-timer controls the panel shows, as plain values: the running task with stop,
// pause (manual form) and switch; the paused task with resume, switch and clear (manual form);
// the menu that starts a timer for one of today's tasks; or the way to the Today list.
#pragma once

#include <QList>
#include <QString>

class ActiveTaskSession;
class IssueTask;

struct MenuBarTimerForm {
    enum class Kind { running, paused, startMenu, emptyToday };

    // A menu entry: the task and its title as stored, shown verbatim.
    struct Entry {
        IssueTask* task = nullptr;
        QString title;
        bool operator==(const Entry&) const = default;
    };

    Kind kind = Kind::emptyToday;
    bool automaticTracking = true;
    // running: the timer's task (none for a timer without one) and its title.
    IssueTask* timerTask = nullptr;
    QString timerTitle;
    // paused: the task, and the text of the button that resumes it.
    IssueTask* pausedTask = nullptr;
    QString resumeTitle;
    // The title of the start menu, or the message shown when there is nothing to time.
    QString startMenuTitle;
    QString emptyMessage;
    // The entries of the switch menu (running) and of the start menu (paused, startMenu).
    QList<Entry> switchableTasks;
    QList<Entry> todaysTasks;

    static MenuBarTimerForm make(bool automaticTracking, const ActiveTaskSession* runningTimer,
                                 IssueTask* pausedTask, const QList<IssueTask*>& todaysTasks,
                                 const QList<IssueTask*>& switchableTasks);

    bool operator==(const MenuBarTimerForm&) const = default;
};
