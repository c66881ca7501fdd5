// How a main window turns a capture into stored records and opens what the navigator asked
// for: a task made from the command palette, the quick-create popover, an e-mail, a calendar
// event or the assistant's capture form (with the project the sentence names, made when it
// does not exist yet), saved at once and then selected in the list its schedule belongs to; a
// requested task opened in the detail column; and the capture form opened from a quick-capture
// request. A save that fails takes back what it made and says why. Every path is a global
// action: it refuses during a local-account reset or a meeting save, and then changes nothing.
#pragma once

#include "Commands/TaskCreator.h"
#include "Model/Tasks/TaskFilter.h"

#include <QList>
#include <functional>

class IssueTask;
class ScreenHost;
namespace Store {
class ModelContext;
}

class TaskCreation final : public TaskCreator {
public:
    static inline const QString createFailedPrefix =
        QStringLiteral("Não foi possível criar a tarefa: ");
    static inline const QString timelineSaveFailedPrefix =
        QStringLiteral("Não foi possível salvar o bloco na Timeline: ");
    // The capture's chosen project was deleted while its form was open.
    static inline const QString missingProjectMessage =
        QStringLiteral("O projeto escolhido não existe mais. Escolha outro projeto.");
    static inline const QString createdFromEmailMessage =
        QStringLiteral("Tarefa criada a partir do e-mail.");
    static inline const QString createdFromEventMessage =
        QStringLiteral("Tarefa criada a partir da reunião.");

    // `synchronizeTaskReminders` re-plans the reminders of the tasks after a task was made;
    // empty while there are no task reminders, and never called under isolation.
    TaskCreation(ScreenHost& state, bool isIsolated,
                 std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders);

    // Makes, saves and selects the task of `draft`, in the list its plan belongs to, with the
    // project it names made when it does not exist yet; a task from an e-mail or a meeting
    // keeps its link, and the window says where it came from.
    bool createTask(const TaskDraft& draft) override;
    // Saves the inserted task; on failure removes it, runs `compensate` and reports.
    bool persistCreatedTask(IssueTask* task, const std::function<void()>& compensate = {});
    // Saves a timeline block's task and re-plans the reminders of `tasks`; during a reset or
    // on a failed save it runs `compensate` instead and says why.
    bool persistTimelineTasks(const QList<IssueTask*>& tasks,
                              const std::function<void()>& compensate);

    // A task request the window has claimed: the task, when one has the stable ID, opens in
    // the list its schedule belongs to.
    void openRequestedTask(const QString& stableID);

private:
    void synchronizeReminders(const QList<IssueTask*>& tasks);
    void selectCreatedTask(IssueTask* task, const TaskFilter& list);

    ScreenHost& m_state;
    bool m_isIsolated;
    std::function<void(const QList<IssueTask*>&)> m_synchronizeTaskReminders;
};
