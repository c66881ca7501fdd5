// How a main window turns a capture into stored records and opens what the navigator asked
// for: a task made from the assistant's capture form (with the project the sentence names,
// made when it does not exist yet), saved at once and then selected in the list its schedule
// belongs to; a requested task opened in the detail column; and the capture form opened from a
// quick-capture request. A save that fails takes back what it made and says why.
#pragma once

#include <QList>
#include <functional>

class IssueTask;
class MainWindowState;
namespace NLTaskParsing {
struct ParsedTask;
}

class MainWindowTaskCreation {
public:
    static inline const QString createFailedPrefix =
        QStringLiteral("Não foi possível criar a tarefa: ");

    // `synchronizeTaskReminders` re-plans the reminders of the tasks after a task was made;
    // empty while there are no task reminders, and never called under isolation.
    MainWindowTaskCreation(MainWindowState& state, bool isIsolated,
                           std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders);

    // True when the task was made and saved.
    bool addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed);
    // Saves the inserted task; on failure removes it, runs `compensate` and reports.
    bool persistCreatedTask(IssueTask* task, const std::function<void()>& compensate = {});

    // A task request the window has claimed: the task, when one has the stable ID, opens in
    // the list its schedule belongs to.
    void openRequestedTask(const QString& stableID);
    // A quick-capture request the window has claimed: the palette closes and, when a global
    // action may run, the new-item popover opens on the capture form.
    void openRequestedQuickCapture();

private:
    void selectCreatedTask(IssueTask* task);

    MainWindowState& m_state;
    bool m_isIsolated;
    std::function<void(const QList<IssueTask*>&)> m_synchronizeTaskReminders;
};
