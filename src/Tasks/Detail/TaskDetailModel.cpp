/*
 * Drives the task inspector: it applies edits to one task, schedules their saving and works out
 * which choices the view may offer. Text fields are written to the task and stamped here, while
 * organization, schedule and estimates go through shared commands, and checklist, dependency and
 * status changes through the host. Each edit ends in `noticeTaskChanged`, which compares the
 * task's `updatedAt` with the last one seen and, if it moved, marks the save state as changed.
 * While the inspector is presented the save waits for the debounce; otherwise it is flushed at
 * once. `appear` and `disappear` switch between the two and start or stop the automatic repository
 * sync.
 */
#include "Tasks/Detail/TaskDetailModel.h"

#include "Commands/ChecklistCommands.h"
#include "Commands/TaskCommands.h"
#include "Commands/TaskEstimateCommands.h"
#include "Commands/TaskScheduleCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Detail/TaskDetailTexts.h"
#include "Tasks/Editing/TaskOrganizationChoices.h"

#include <algorithm>

namespace {

bool hasText(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

TaskDetailModel::TaskDetailModel(ScreenContext& context, IssueTask& task, TaskDetailHost& host,
                                 Services services, QObject* parent)
    : QObject(parent), m_context(&context), m_clock(context.clock()), m_task(&task), m_host(host),
      m_services(std::move(services)), m_saveState(m_services.waitForDebounce),
      m_repositorySync(context, task.stableID(), m_services.repositorySync),
      m_assistant(context, m_services.assistant), m_allTasks(context.liveQuery<IssueTask>()),
      m_projects(context.liveQuery<Project>()), m_sessions(context.liveQuery<ActiveTaskSession>()),
      m_seenUpdatedAt(task.updatedAt()), m_expandedSections{
                                             SectionID::organization, SectionID::planning,
                                             SectionID::checklist,    SectionID::reference,
                                             SectionID::repository,   SectionID::activity}
{
    connect(&m_saveState, &TaskDetailSaveState::phaseChanged, this, &TaskDetailModel::changed);
    // A sync may have written to the task, so its changes are put up for saving before the view is
    // told to redraw.
    connect(&m_repositorySync, &TaskRepositorySync::changed, this, [this] {
        noticeTaskChanged();
        emit changed();
    });
    connect(&m_assistant, &TaskAssistantReply::changed, this, &TaskDetailModel::changed);
    // The three queries feed `inputs` and the dependency menu, so a change in one of them can
    // alter what the inspector offers.
    for (Store::LiveQueryBase* query : {static_cast<Store::LiveQueryBase*>(m_allTasks.get()),
                                        static_cast<Store::LiveQueryBase*>(m_projects.get()),
                                        static_cast<Store::LiveQueryBase*>(m_sessions.get())})
        connect(query, &Store::LiveQueryBase::changed, this, &TaskDetailModel::changed);
}

TaskDetailModel::~TaskDetailModel() = default;

TaskDetailModel::Inputs TaskDetailModel::inputs() const
{
    Inputs inputs;
    // With no function to ask, tracking counts as on, and the dedicated time can't then be edited
    // by hand.
    inputs.automaticTracking = !m_services.automaticTracking || m_services.automaticTracking();
    inputs.allTasks = m_allTasks->results();
    inputs.projects = m_projects->results();
    // Only a session of this task counts; a timer running on another task leaves `activeSession`
    // unset.
    for (ActiveTaskSession* session : m_sessions->results())
        if (session->task() == m_task)
            inputs.activeSession = session;
    return inputs;
}

void TaskDetailModel::appear()
{
    // Set before `persistEdits`, which would otherwise treat the inspector as closed, flush by
    // itself and report a failure through `saveFailed`.
    m_isPresented = true;
    persistEdits();
    (void)m_saveState.flush();
    m_repositorySync.autoSyncIfNeeded();
}

void TaskDetailModel::disappear()
{
    // Cleared first, because the assistant's `stillPresented` check reads it and `persistEdits`
    // saves at once from here on.
    m_isPresented = false;
    resetAssistantReply();
    m_repositorySync.cancelAutomaticSync();
    // The context may hold changes the save state was never told about. Marking them gives the
    // flush below something to save; without it they would be passed over.
    if (m_context && m_context->hasPendingChanges() && !m_saveState.hasUnsavedChanges())
        m_saveState.markChanged(makeTaskDetailSaveAction(*m_context, m_services.flags,
                                                         m_services.synchronizeReminders));
    // The flush yields a value when the save failed. It runs before `invalidate`, so the last
    // edits get their attempt while the save state is still in use.
    if (m_saveState.flush())
        emit saveFailed(TaskDetailTexts::saveFailureText);
    m_saveState.invalidate();
}

QDateTime TaskDetailModel::now() const
{
    return m_clock.now();
}

void TaskDetailModel::noticeTaskChanged()
{
    // Only a moved `updatedAt` counts as an edit. A method that changes the task without touching
    // it must call `stamp` or `persistEdits`, or no save is scheduled.
    if (m_task->updatedAt() == m_seenUpdatedAt)
        return;
    // Recorded before saving and signalling, so a listener that leads back here finds nothing new
    // and the call ends.
    m_seenUpdatedAt = m_task->updatedAt();
    persistEdits();
    emit changed();
}

void TaskDetailModel::persistEdits()
{
    if (!m_context)
        return;
    m_saveState.markChanged(
        makeTaskDetailSaveAction(*m_context, m_services.flags, m_services.synchronizeReminders));
    // While presented, the debounce started by the mark does the saving. Once closed, as when a
    // late sync result arrives, the save runs immediately.
    if (m_isPresented)
        return;
    if (m_saveState.flush())
        emit saveFailed(TaskDetailTexts::saveFailureText);
}

void TaskDetailModel::stamp()
{
    // For setters that write a field directly; the new time is what makes `noticeTaskChanged` see
    // the edit.
    m_task->setUpdatedAt(now());
    noticeTaskChanged();
}

void TaskDetailModel::setTitle(const QString& title)
{
    m_task->setTitle(title);
    stamp();
}

void TaskDetailModel::setDetail(const QString& detail)
{
    m_task->setDetail(detail);
    stamp();
}

bool TaskDetailModel::canSelectExecutionStatus(ExecutionStatus status) const
{
    if (!IssueCommands::isOperationallyBlocked(*m_task))
        return true;
    // A task held up by a dependency can still be marked blocked or done; the other statuses are
    // refused until the dependency is resolved. The host has the final word in
    // `updateExecutionStatus`.
    return status == ExecutionStatus::blocked || status == ExecutionStatus::done;
}

void TaskDetailModel::updateExecutionStatus(ExecutionStatus status)
{
    if (status == m_task->executionStatus())
        return;
    // A successful change clears the earlier message. A refusal is worded only when the dependency
    // explains it, with a different text for a completed task; for another cause the current
    // message stays as it was.
    if (m_host.applyTaskExecutionStatus(m_task, status))
        m_statusMessage.reset();
    else if (IssueCommands::isOperationallyBlocked(*m_task))
        m_statusMessage =
            m_task->isCompleted() ? blockedCompletedMessage : resolveDependencyMessage;
    noticeTaskChanged();
    emit changed();
}

QString TaskDetailModel::dedicatedTimeText(const QDateTime& now) const
{
    qint64 seconds = m_task->actualSeconds();
    if (const ActiveTaskSession* session = inputs().activeSession)
        seconds += std::max<qint64>(0, session->startedAt().secsTo(now));
    // Adds the running session to the stored time: 600 stored seconds and a timer started 90
    // seconds ago give 690. A start later than `now` counts as zero, so it can't reduce the stored
    // total.
    return TaskLogic::formatDuration(seconds);
}

// Tries the pending save again without waiting for the debounce. A further failure emits no
// `saveFailed`; the view follows the save state's phase through `changed`.
void TaskDetailModel::retrySave()
{
    (void)m_saveState.flush();
}

void TaskDetailModel::setExpanded(SectionID section, bool expanded)
{
    if (expanded)
        m_expandedSections.insert(section);
    else
        m_expandedSections.remove(section);
    emit changed();
}

QList<ProjectRepository*> TaskDetailModel::repositoryCandidates() const
{
    // Repositories are offered through the project, so a task without one has no candidates.
    if (!m_task->project())
        return {};
    return ProjectStructurePolicy::availableRepositories(*m_task->project());
}

bool TaskDetailModel::hasRepositoryMetadata() const
{
    return hasText(m_task->branchName()) || hasText(m_task->pullRequestURL()) ||
           hasText(m_task->commitHash());
}

bool TaskDetailModel::showsRepositorySection() const
{
    // A linked repository or a filled field keeps the section visible even when the project offers
    // no repository, so existing data stays within reach.
    return !repositoryCandidates().isEmpty() || m_task->repository() || hasRepositoryMetadata();
}

std::optional<QUrl> TaskDetailModel::pullRequestLink() const
{
    // Strict parsing rejects malformed text instead of repairing it. The scheme must also be
    // written in lower case: a text starting with "HTTPS:" gives no link, and neither does one
    // without a colon.
    const QUrl url(m_task->pullRequestURL().trimmed(), QUrl::StrictMode);
    // The scheme as written: QUrl lower-cases it, so compare the text itself.
    const QString written = m_task->pullRequestURL().trimmed().section(QLatin1Char(':'), 0, 0);
    if (!url.isValid() || (written != QLatin1String("http") && written != QLatin1String("https")))
        return std::nullopt;
    return url;
}

void TaskDetailModel::setPriorityRaw(const QString& priorityRawValue)
{
    m_task->setPriorityRawValue(priorityRawValue);
    stamp();
    // The menu's button shows, and tells a screen reader, the priority just chosen.
    emit changed();
}

void TaskDetailModel::chooseProject(const QString& id)
{
    TaskOrganizationChoices::chooseProject(id, *m_task, inputs().projects, now());
    // The choice received the time itself, so there is no `stamp` here: a save is scheduled only
    // if `updatedAt` moved, while `changed` goes out either way so the menu matches the task.
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::chooseRepository(const QString& id)
{
    TaskOrganizationChoices::chooseRepository(id, *m_task, repositoryCandidates(), now());
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::setSchedule(const TaskSchedule& schedule)
{
    IssueCommands::setSchedule(schedule, std::nullopt, *m_task, now());
    noticeTaskChanged();
    emit changed();
}

bool TaskDetailModel::isDependencyCandidate(IssueTask* other) const
{
    // The current dependency stays a candidate even after it is closed, so the menu can still show
    // it; another task must be open and assignable.
    return other == m_task->blockedBy() ||
           (other->isOpen() && IssueCommands::canAssignDependency(*m_task, other));
}

QList<IssueTask*> TaskDetailModel::dependencyCandidates() const
{
    QList<IssueTask*> candidates;
    for (IssueTask* other : m_allTasks->results())
        if (isDependencyCandidate(other))
            candidates.push_back(other);
    return candidates;
}

void TaskDetailModel::selectDependency(const QString& stableID)
{
    const QList<IssueTask*>& all = m_allTasks->results();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&](const IssueTask* other) {
        return other->stableID() == stableID;
    });
    // The candidate test is repeated because tasks may have changed since the menu was built. An
    // ID that matches no candidate gives null, which clears the dependency.
    IssueTask* chosen = found != all.cend() && isDependencyCandidate(*found) ? *found : nullptr;
    m_host.setDependency(m_task, chosen);
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::setDueAt(const std::optional<QDateTime>& dueAt)
{
    m_task->setDueAt(dueAt);
    stamp();
}

void TaskDetailModel::updateDraftValidity(bool invalid, DateDraftField field)
{
    // Kept as a set, one entry per field, so correcting one date doesn't hide that another is
    // still invalid.
    if (invalid)
        m_invalidDateDrafts.insert(field);
    else
        m_invalidDateDrafts.remove(field);
    emit changed();
}

std::optional<QString> TaskDetailModel::estimateBlockedReason() const
{
    const auto items = checklistItems();
    // An estimate belongs either to the task or to its subtasks: one subtask with more than zero
    // seconds is enough to give the reason. `checklistEstimateChoices` applies the same rule the
    // other way round.
    const bool itemsEstimated = std::any_of(
        items.begin(), items.end(), [](auto* item) { return item->originalEstimateSeconds() > 0; });
    if (!itemsEstimated)
        return std::nullopt;
    return QStringLiteral("Remova as estimativas das subtarefas para estimar a tarefa principal.");
}

TaskDurationChoices TaskDetailModel::estimateChoices() const
{
    return {QStringLiteral("Tempo de execução estimado"), m_task->originalEstimateSeconds(),
            estimateBlockedReason(), true};
}

TaskDurationChoices TaskDetailModel::checklistEstimateChoices(const TaskChecklistItem& item) const
{
    std::optional<QString> reason;
    // Zero means no estimate, so from one second on the task's own estimate blocks those of its
    // subtasks.
    if (m_task->originalEstimateSeconds() >= 1)
        reason =
            QStringLiteral("Remova a estimativa da tarefa principal para estimar as subtarefas.");
    return {QStringLiteral("Tempo estimado da subtarefa"), item.originalEstimateSeconds(), reason,
            true};
}

void TaskDetailModel::setEstimate(qint64 seconds)
{
    (void)IssueCommands::setEstimate(seconds, *m_task, now());
    // The command's result is dropped: if it left `updatedAt` alone, nothing is saved, and the
    // `changed` below makes the view show the value the task really has.
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::setChecklistItemEstimate(TaskChecklistItem& item, qint64 seconds)
{
    (void)IssueCommands::setEstimate(seconds, item, now());
    noticeTaskChanged();
    emit changed();
}

bool TaskDetailModel::isEstimateEnabled() const
{
    const auto items = checklistItems();
    // A task that already has an estimate stays editable even when subtasks have one too, which
    // leaves a way to remove it.
    return m_task->originalEstimateSeconds() >= 1 ||
           std::none_of(items.begin(), items.end(),
                        [](auto* item) { return item->originalEstimateSeconds() >= 1; });
}

std::optional<QString> TaskDetailModel::actualBlockedReason() const
{
    const Inputs current = inputs();
    // Tracking is tested before the timer, so when both apply the user reads about the setting
    // first.
    if (current.automaticTracking)
        return QStringLiteral(
            "Desative o rastreador automático nas configurações para informar o tempo manualmente.");
    if (current.activeSession)
        return QStringLiteral("Pare o timer desta tarefa antes de ajustar o tempo realizado.");
    return std::nullopt;
}

TaskDurationChoices TaskDetailModel::actualChoices() const
{
    return {QStringLiteral("Realizado"), m_task->actualSeconds(), actualBlockedReason(), false};
}

bool TaskDetailModel::isActualEnabled() const
{
    const Inputs current = inputs();
    // The same two conditions as in `actualBlockedReason`; a new one must go into both, or the
    // control would be disabled without a reason or the reverse.
    return !current.activeSession && !current.automaticTracking;
}

void TaskDetailModel::setActualSeconds(qint64 seconds)
{
    // Checked again at the moment of writing, since a timer may have started after the menu
    // opened. Seconds that are not among the offered durations are ignored.
    if (!isActualEnabled() || !TaskDurationOptions::options().contains(seconds))
        return;
    m_task->setActualSeconds(seconds);
    stamp();
}

QList<TaskChecklistItem*> TaskDetailModel::checklistItems() const
{
    QList<TaskChecklistItem*> items = m_task->checklistItems();
    // Sorts a copy, leaving the task's own list as it is; items with the same `sortOrder` keep
    // their relative order.
    std::stable_sort(items.begin(), items.end(),
                     [](auto* a, auto* b) { return a->sortOrder() < b->sortOrder(); });
    return items;
}

bool TaskDetailModel::canAddChecklistItem() const
{
    return hasText(m_newChecklistItemTitle);
}

void TaskDetailModel::addChecklistItemFromField()
{
    const QString title = m_newChecklistItemTitle.trimmed();
    // A title of only spaces adds nothing and leaves the field as typed.
    if (title.isEmpty())
        return;
    m_host.addChecklistItem(title, m_task);
    m_newChecklistItemTitle.clear();
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::toggleChecklistItem(TaskChecklistItem& item)
{
    m_host.toggleChecklistItem(&item);
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::requestChecklistItemDeletion(TaskChecklistItem& item)
{
    // Only remembers the item; nothing is deleted until `resolveChecklistItemDeletion` is called
    // with a confirmation.
    m_pendingDeletion = &item;
    emit changed();
}

void TaskDetailModel::resolveChecklistItemDeletion(bool confirmed)
{
    // Takes the item and clears the field in one step, so a second answer to the same question
    // finds null and deletes nothing. A refusal clears it too.
    TaskChecklistItem* item = std::exchange(m_pendingDeletion, nullptr);
    if (confirmed && item)
        m_host.deleteChecklistItem(item);
    noticeTaskChanged();
    emit changed();
}

void TaskDetailModel::setSourceLink(const QString& text)
{
    // An emptied field is stored as no link rather than as an empty text. Spaces are not trimmed,
    // so a text of only spaces is kept.
    m_task->setSourceLink(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    stamp();
}

void TaskDetailModel::setBranchName(const QString& text)
{
    m_task->setBranchName(text);
    stamp();
}

void TaskDetailModel::setPullRequestURL(const QString& text)
{
    m_task->setPullRequestURL(text);
    stamp();
}

void TaskDetailModel::setCommitHash(const QString& text)
{
    m_task->setCommitHash(text);
    stamp();
}

bool TaskDetailModel::canAddComment() const
{
    return hasText(m_newComment);
}

void TaskDetailModel::addCommentFromField()
{
    // Two forms are kept: the stored comment is trimmed, while the assistant receives the text as
    // typed.
    const QString typed = m_newComment;
    const QString text = typed.trimmed();
    if (text.isEmpty() || !m_context)
        return;
    // Saved with the inspector's other edits, after the pause.
    const bool staged = m_context->writeGate().stage([&](Store::ModelContext& store) {
        store.insert(std::make_unique<TaskComment>(text, LogActor::user, now(), m_task));
    });
    // When the gate refuses the write, the field keeps its text and the assistant is not asked, so
    // the user can send the comment again.
    if (!staged)
        return;
    m_newComment.clear();
    // Nothing here stamps the task, so the save is requested directly instead of through
    // `noticeTaskChanged`.
    persistEdits();
    // The function is called when the reply arrives, not now, so closing the inspector in the
    // meantime discards the reply.
    m_assistant.request(*m_task, typed, [this] { return m_isPresented; });
    emit changed();
}

QList<TaskComment*> TaskDetailModel::taskComments() const
{
    QList<TaskComment*> comments = m_task->comments();
    // Newest first; comments with the same time keep their relative order.
    std::stable_sort(comments.begin(), comments.end(),
                     [](auto* a, auto* b) { return a->createdAt() > b->createdAt(); });
    return comments;
}

QList<TaskDetailModel::HistoryRow> TaskDetailModel::historyRows() const
{
    QList<IssueEventLog*> logs = m_task->eventLogs();
    std::stable_sort(logs.begin(), logs.end(),
                     [](auto* a, auto* b) { return a->occurredAt() > b->occurredAt(); });
    QList<HistoryRow> rows;
    for (IssueEventLog* log : logs)
        rows.push_back({TaskDetailTexts::kindSymbol(TaskDetailTexts::kindOf(log->kindRawValue())),
                        TaskDetailTexts::actorOf(log->actorRawValue()), log->detail(),
                        log->occurredAt()});
    // The creation has no log entry behind it: this row is built from the task and added after
    // sorting, so it comes last, and a task without logs still shows one row.
    rows.push_back({QStringLiteral("plus.circle"), LogActor::user, QStringLiteral("Tarefa criada"),
                    m_task->createdAt()});
    return rows;
}

// Called by `disappear`, so that a request in flight ends with the inspector's presentation.
void TaskDetailModel::resetAssistantReply()
{
    m_assistant.reset();
}

#include "moc_TaskDetailModel.cpp"
