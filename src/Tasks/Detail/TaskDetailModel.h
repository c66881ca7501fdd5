// The state of the task inspector for one task: it edits the task in place (each edit stamps
// updatedAt and restarts the debounced save), decides which statuses may be chosen, keeps the
// refused-status notice, the checklist and comment fields, the sections' expansion and the
// invalid date drafts, and lists the task's comments and history. It never writes checklist
// items, dependencies or statuses itself: its host does. A save that fails while nothing shows
// the inspector's save state is announced by `saveFailed`. What it reads besides its task (every
// task and project, the task's running manual timer) are its own live queries, so it follows
// saves made anywhere and announces them with `changed`.
#pragma once

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/LogActor.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Detail/TaskAssistantReply.h"
#include "Tasks/Detail/TaskDetailHost.h"
#include "Tasks/Detail/TaskDetailSaveAction.h"
#include "Tasks/Detail/TaskDetailSaveState.h"
#include "Tasks/Detail/TaskRepositorySync.h"
#include "Tasks/Editing/TaskDurationChoices.h"

#include <QObject>
#include <QSet>
#include <QUrl>

class ActiveTaskSession;
class IssueEventLog;
class IssueTask;
class Project;
class ProjectRepository;
class TaskChecklistItem;
class TaskComment;

class TaskDetailModel final : public QObject {
    Q_OBJECT
public:
    enum class SectionID { organization, planning, checklist, reference, repository, activity };
    enum class DetailTab { comments, history };
    enum class DateDraftField { deadline, execution };

    // What the inspector reads besides its task, as the store has it now.
    struct Inputs {
        bool automaticTracking = true;
        QList<Project*> projects;
        QList<IssueTask*> allTasks;
        ActiveTaskSession* activeSession = nullptr;
    };
    struct Services {
        ProcessFlags flags;
        // Whether automatic tracking is on, read when asked; none reads as on.
        std::function<bool()> automaticTracking;
        DebounceWait waitForDebounce = defaultDebounceWait();
        TaskReminderSync synchronizeReminders;
        TaskRepositorySync::Services repositorySync;
        TaskAssistantReply::Services assistant;
    };
    struct HistoryRow {
        QString symbol;
        LogActor actor;
        QString detail;
        QDateTime date;
    };

    static inline const QString blockedCompletedMessage =
        QStringLiteral("Esta tarefa concluída tem uma dependência aberta; reabra-a em Bloqueado.");
    static inline const QString resolveDependencyMessage =
        QStringLiteral("Resolva a dependência antes de mover a tarefa para este status.");

    TaskDetailModel(ScreenContext& context, IssueTask& task, TaskDetailHost& host,
                    Services services, QObject* parent = nullptr);
    ~TaskDetailModel() override;

    IssueTask& task() const { return *m_task; }
    Inputs inputs() const;
    // The window changed: the tracking switch, kept outside the store, is read again.
    void noticeWindowChanged() { emit changed(); }
    TaskDetailSaveState& saveState() { return m_saveState; }
    TaskRepositorySync& repositorySync() { return m_repositorySync; }
    TaskAssistantReply& assistant() { return m_assistant; }

    // The inspector's appearance and disappearance, and any change of the task made elsewhere.
    void appear();
    void disappear();
    void noticeTaskChanged();
    bool isPresented() const { return m_isPresented; }
    // The store's clock, which every edit is stamped with.
    QDateTime now() const;
    // What the inspector's own fields (the tag picker) read and write through.
    ScreenContext& screenContext() const { return *m_context; }

    // Summary.
    void setTitle(const QString& title);
    void setDetail(const QString& detail);
    bool canSelectExecutionStatus(ExecutionStatus status) const;
    void updateExecutionStatus(ExecutionStatus status);
    const std::optional<QString>& statusMessage() const { return m_statusMessage; }
    QString dedicatedTimeText(const QDateTime& now) const;
    void retrySave();

    // Sections.
    bool isExpanded(SectionID section) const { return m_expandedSections.contains(section); }
    void setExpanded(SectionID section, bool expanded);
    bool showsRepositorySection() const;
    QList<ProjectRepository*> repositoryCandidates() const;
    bool hasRepositoryMetadata() const;
    std::optional<QUrl> pullRequestLink() const;

    // Organisation and planning.
    void setPriorityRaw(const QString& priorityRawValue);
    void setPriority(TaskPriority priority) { setPriorityRaw(rawValue(priority)); }
    // The project and repository menus' chosen entry ids.
    void chooseProject(const QString& id);
    void chooseRepository(const QString& id);
    void setSchedule(const TaskSchedule& schedule);
    QList<IssueTask*> dependencyCandidates() const;
    // The candidate with `stableID`, or no dependency when none is.
    void selectDependency(const QString& stableID);
    void setDueAt(const std::optional<QDateTime>& dueAt);
    void updateDraftValidity(bool invalid, DateDraftField field);
    bool hasInvalidDateDraft() const { return !m_invalidDateDrafts.isEmpty(); }
    std::optional<QString> estimateBlockedReason() const;
    bool isEstimateEnabled() const;
    TaskDurationChoices estimateChoices() const;
    TaskDurationChoices checklistEstimateChoices(const TaskChecklistItem& item) const;
    // Through setEstimate; a refused value changes nothing.
    void setEstimate(qint64 seconds);
    void setChecklistItemEstimate(TaskChecklistItem& item, qint64 seconds);
    std::optional<QString> actualBlockedReason() const;
    // The menu of the time spent: the fixed durations, closed while it is blocked.
    TaskDurationChoices actualChoices() const;
    bool isActualEnabled() const;
    void setActualSeconds(qint64 seconds);

    // Checklist and reference.
    QList<TaskChecklistItem*> checklistItems() const;
    QString newChecklistItemTitle() const { return m_newChecklistItemTitle; }
    void setNewChecklistItemTitle(const QString& title) { m_newChecklistItemTitle = title; }
    bool canAddChecklistItem() const;
    void addChecklistItemFromField();
    void toggleChecklistItem(TaskChecklistItem& item);
    void requestChecklistItemDeletion(TaskChecklistItem& item);
    TaskChecklistItem* checklistItemPendingDeletion() const { return m_pendingDeletion; }
    void resolveChecklistItemDeletion(bool confirmed);
    void setSourceLink(const QString& text);

    // Repository fields, each stored as typed.
    void setBranchName(const QString& text);
    void setPullRequestURL(const QString& text);
    void setCommitHash(const QString& text);

    // Comments and history.
    DetailTab detailTab() const { return m_detailTab; }
    void setDetailTab(DetailTab tab) { m_detailTab = tab; }
    QString newComment() const { return m_newComment; }
    void setNewComment(const QString& text) { m_newComment = text; }
    bool canAddComment() const;
    void addCommentFromField();
    QList<TaskComment*> taskComments() const;
    QList<HistoryRow> historyRows() const;

signals:
    // Anything the inspector draws may have changed.
    void changed();
    // A save failed where no save indicator shows it, worded for the window's report.
    void saveFailed(const QString& message);

private:
    // The current blocker, or an open task that may block this one without a cycle.
    bool isDependencyCandidate(IssueTask* other) const;
    void stamp();
    void persistEdits();
    void resetAssistantReply();

    QPointer<ScreenContext> m_context;
    const Platform::Clock& m_clock;
    IssueTask* m_task;
    TaskDetailHost& m_host;
    Services m_services;
    TaskDetailSaveState m_saveState;
    TaskRepositorySync m_repositorySync;
    TaskAssistantReply m_assistant;
    std::unique_ptr<Store::LiveQuery<IssueTask>> m_allTasks;
    std::unique_ptr<Store::LiveQuery<Project>> m_projects;
    std::unique_ptr<Store::LiveQuery<ActiveTaskSession>> m_sessions;
    QDateTime m_seenUpdatedAt;
    bool m_isPresented = false;
    std::optional<QString> m_statusMessage;
    QSet<DateDraftField> m_invalidDateDrafts;
    QSet<SectionID> m_expandedSections;
    QString m_newChecklistItemTitle;
    TaskChecklistItem* m_pendingDeletion = nullptr;
    DetailTab m_detailTab = DetailTab::comments;
    QString m_newComment;
};
