// The main window's changes to existing tasks, projects, tags, checklist items and
// dependencies, done for the screens it hosts. Each action refuses during a local-account
// reset (saying why in `infoMessage`) and then changes nothing, except the project detail's
// task deletion. Actions that do not say they save leave their change to the context's
// automatic saving. A deletion re-plans the reminders of the tasks that remain. They are the
// kanban board's writer and the task inspector's host. They read the time from the store's
// clock.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"
#include "Tasks/Board/TaskBoardWriter.h"
#include "Tasks/Detail/TaskDetailHost.h"
#include "Timeline/TimelineInterval.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

class IssueTask;
class ScreenHost;
class Project;
class TagDefinition;
class TaskChecklistItem;
namespace Store {
class ModelContext;
}
struct ProjectCreationDraft;
struct TagEditorDraft;

class TaskActions : public TaskBoardWriter, public TaskDetailHost {
public:
    static inline const QString projectNameRefusedMessage =
        QStringLiteral("Não foi possível criar o projeto. Confira se o nome já existe.");
    static inline const QString projectDeletionRefusedMessage =
        QStringLiteral("Não foi possível excluir o projeto sem arriscar referências locais.");
    static inline const QString taskDeletionRefusedMessage =
        QStringLiteral("Não foi possível excluir a tarefa sem arriscar referências locais.");
    static inline const QString tagNameRefusedMessage =
        QStringLiteral("Não foi possível criar a etiqueta. Confira se o nome já existe.");
    static inline const QString tagSaveRefusedMessage =
        QStringLiteral("Não foi possível salvar a etiqueta. Confira se o nome já existe.");
    static inline const QString tagTooLongMessage = QStringLiteral("Use no máximo 20 caracteres.");

    // `synchronizeTaskReminders` re-plans the reminders of the tasks given; may be empty.
    TaskActions(ScreenHost& state,
                std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders);

    // Deletes each task that can go without risking references; names the last that cannot.
    void deleteTasks(const QList<IssueTask*>& tasks);
    // The project page's deletion of one of its tasks; not guarded.
    void deleteTaskFromProjectDetail(IssueTask* task);
    // Whether the task now has `status`; a change writes one history entry and saves.
    bool applyTaskExecutionStatus(IssueTask* task, ExecutionStatus status) override;
    // The board's drop: `task` into the column of `status`, whose tasks in their new order are
    // `ordered`. A status change writes one history entry; the column is renumbered 0, 1, 2 …
    // where a board order differs. When the move leaves or enters "A fazer", today's queue is
    // renumbered and timed back to back from its start, around the day's other timed tasks and
    // `timelineBusy`, the moved task not before `minimumStart`. Saves what was pending, then
    // the drop; false when the status change or a save is refused, a failed drop rolled back.
    bool reorderBoard(IssueTask* task, ExecutionStatus status, const QList<IssueTask*>& ordered,
                      const QList<TimelineInterval>& timelineBusy = {},
                      const std::optional<QDateTime>& minimumStart = std::nullopt);
    // The board's drop, as reorderBoard around no timeline blocks.
    bool dropOnBoard(IssueTask* task, ExecutionStatus status,
                     const QList<IssueTask*>& ordered) override;
    // A card menu's status change: as applyTaskExecutionStatus, then today's queue follows as
    // for a drop; a task held by an open dependency says why in `infoMessage`.
    void setTaskStatus(IssueTask* task, ExecutionStatus status,
                       const QList<TimelineInterval>& timelineBusy = {});
    // A completed task back to today; any other to completed.
    void toggleTask(IssueTask* task);

    void addChecklistItem(const QString& title, IssueTask* task) override;
    void toggleChecklistItem(TaskChecklistItem* item) override;
    void deleteChecklistItem(TaskChecklistItem* item) override;
    // A null `blockedBy` clears the dependency.
    void setDependency(IssueTask* task, IssueTask* blockedBy) override;

    // Each saves on success and then shows what it made.
    void createProject(const ProjectCreationDraft& draft);
    void deleteProject(Project* project);
    void createTag(const TagEditorDraft& draft);
    void updateTag(TagDefinition* tag, const TagEditorDraft& draft);
    // Removes the tag from tasks, pinned tags, saved filters and the chips, leaves its page
    // for Today if it is shown, clears its selection, then deletes it and saves.
    void deleteTag(TagDefinition* tag);

    // What re-plans the reminders of the tasks given, for the inspector's save; may be empty.
    const std::function<void(const QList<IssueTask*>&)>& reminderSync() const
    {
        return m_synchronizeTaskReminders;
    }

private:
    // The store's clock in local time: what the actions stamp and plan today's queue with.
    QDateTime now() const;
    void synchronizeReminders(const QList<IssueTask*>& tasks);
    // The status set with its history entry; nothing saved.
    bool changeExecutionStatus(Store::ModelContext& store, IssueTask* task, ExecutionStatus status,
                               const QDateTime& now);
    // The edits of deleteTasks and reorderBoard, inside the write gate's change.
    void deleteTasksIn(Store::ModelContext& store, const QList<IssueTask*>& tasks);
    bool reorderBoardIn(Store::ModelContext& store, IssueTask* task, ExecutionStatus status,
                        const QList<IssueTask*>& ordered,
                        const QList<TimelineInterval>& timelineBusy,
                        const std::optional<QDateTime>& minimumStart);

    ScreenHost& m_state;
    std::function<void(const QList<IssueTask*>&)> m_synchronizeTaskReminders;
};
