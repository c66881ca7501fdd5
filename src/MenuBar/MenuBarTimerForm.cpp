/*
 * Picks one form by testing the cases in order of precedence: a running timer, a paused task,
 * tasks for today, then the message for an empty day. The first match returns, and texts that
 * belong to another form stay empty.
 */
#include "MenuBar/MenuBarTimerForm.h"

#include "Activity/ManualTrackerControlState.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"

// The title is copied beside the pointer, so comparing two forms notices a renamed task.
static QList<MenuBarTimerForm::Entry> entries(const QList<IssueTask*>& tasks)
{
    QList<MenuBarTimerForm::Entry> result;
    for (IssueTask* task : tasks)
        result.push_back({task, task->title()});
    return result;
}

MenuBarTimerForm MenuBarTimerForm::make(bool automaticTracking,
                                        const ActiveTaskSession* runningTimer,
                                        IssueTask* pausedTask, const QList<IssueTask*>& todaysTasks,
                                        const QList<IssueTask*>& switchableTasks)
{
    MenuBarTimerForm form;
    form.automaticTracking = automaticTracking;
    form.todaysTasks = entries(todaysTasks);
    // Comes first, so a running timer hides any task still remembered as paused.
    if (runningTimer) {
        form.kind = Kind::running;
        form.timerTask = runningTimer->task();
        form.timerTitle = ManualTrackerControlState::timerTitle(*runningTimer);
        form.switchableTasks = entries(switchableTasks);
        return form;
    }
    // The automatic form never offers a paused task: the tracker attributes the time.
    if (!automaticTracking && pausedTask) {
        form.kind = Kind::paused;
        form.pausedTask = pausedTask;
        form.resumeTitle = QStringLiteral("Retomar ") + pausedTask->title();
        form.startMenuTitle = QStringLiteral("Trocar tarefa");
        return form;
    }
    if (!todaysTasks.isEmpty()) {
        form.kind = Kind::startMenu;
        form.startMenuTitle = QStringLiteral("Iniciar timer para...");
        return form;
    }
    // The kind keeps its default, emptyToday, so only the message is set.
    form.emptyMessage = automaticTracking ? QStringLiteral("Nenhuma tarefa disponível em Hoje")
                                          : QStringLiteral("Adicione uma tarefa a Hoje");
    return form;
}
