/*
 * Runs one task's sync as a chain of asynchronous steps. A manual or automatic start first passes
 * the checks in target, then reads the token, asks for the pull request and finally for the
 * combined status of its head commit. The manual and automatic paths share that chain and differ
 * in what they report and in when they stop. A generation counter ends automatic runs, and a
 * guarded pointer lets a manual run finish after this object is gone. Each change of the syncing
 * flag or message is followed by changed().
 */
#include "Tasks/Detail/TaskRepositorySync.h"

#include "Integrations/GitHub/GitHubPRRef.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Detail/LiveTaskLookup.h"

using GitHubResult = Platform::Result<GitHubPullRequest, GitHubError>;
using GitHubStatusResult = Platform::Result<GitHubCombinedStatus, GitHubError>;

namespace {
constexpr qint64 automaticSyncPauseSeconds = 120;
}

QString TaskRepositorySync::unrecognisedAddressMessage()
{
    return QStringLiteral("Cole a URL do pull request (") + GitHubPRRef::webHost() +
           QStringLiteral("/owner/repo/pull/N).");
}

TaskRepositorySync::TaskRepositorySync(ScreenContext& context, QString taskStableID,
                                       Services services, QObject* parent)
    : QObject(parent), m_context(&context), m_clock(context.clock()),
      m_taskStableID(std::move(taskStableID)), m_services(std::move(services))
{
}

IssueTask* TaskRepositorySync::currentTask() const
{
    return liveTaskWithStableID(m_context, m_taskStableID);
}

// The first check that fails decides the message, so an isolated process is refused before the
// address is even parsed. The order also protects the comparison with the repository, which
// dereferences both the parsed reference and the task's repository. The token in the returned
// Start is left empty for start to fill.
std::variant<QString, TaskRepositorySync::Start>
TaskRepositorySync::target(const IssueTask& task) const
{
    if (m_services.flags.isIsolated())
        return isolatedMessage;
    const auto ref = GitHubPRRef::fromPullRequestURL(task.pullRequestURL());
    if (!ref)
        return unrecognisedAddressMessage();
    if (!task.repository())
        return noRepositoryMessage;
    if (!ProjectStructurePolicy::repositoryMatchesGitHub(*task.repository(), ref->owner, ref->repo))
        return otherRepositoryMessage;
    return Start{ref->owner, ref->repo, ref->number, {}};
}

void TaskRepositorySync::syncRepository()
{
    IssueTask* task = currentTask();
    if (!task)
        return;
    auto found = target(*task);
    if (auto* refusal = std::get_if<QString>(&found)) {
        m_syncMessage = *refusal;
        emit changed();
        return;
    }
    start(std::get<Start>(found), false);
}

void TaskRepositorySync::autoSyncIfNeeded()
{
    IssueTask* task = currentTask();
    if (!task || m_services.flags.isIsolated() || !task->repository())
        return;
    auto found = target(*task);
    if (!std::holds_alternative<Start>(found))
        return;
    // A task never synced passes. Otherwise, with a pause of 120, a sync 90 seconds ago stops
    // here, while one exactly 120 seconds ago lets the new one start.
    if (task->lastSyncedAt() &&
        task->lastSyncedAt()->secsTo(m_clock.now()) < automaticSyncPauseSeconds)
        return;
    start(std::get<Start>(found), true);
}

void TaskRepositorySync::start(Start request, bool automatic)
{
    // Both functions are optional, and lacking either counts as having no token. This returns
    // before m_isSyncing is set, so no finish is needed.
    if (!m_services.readToken || !m_services.makeClient) {
        if (!automatic) {
            m_syncMessage = noTokenMessage;
            emit changed();
        }
        return;
    }
    // The flag is raised and announced before the token is read, because that read may wait on the
    // user. Clearing the message here means that a run which ends without one leaves none from an
    // earlier sync.
    m_isSyncing = true;
    m_syncMessage.reset();
    emit changed();
    // This copy is compared once the token arrives. If cancelAutomaticSync ran in between, the
    // numbers differ and an automatic run stops before any request.
    const quint64 generation = m_automaticGeneration;
    // With this object as context, the continuation runs on its thread and is dropped if it is
    // destroyed first. Until the token arrives, even a manual sync therefore depends on this
    // object.
    m_services.readToken().then(
        this, [this, request, automatic, generation](const std::optional<QString>& token) {
            if (automatic && generation != m_automaticGeneration)
                return finish(std::nullopt);
            if (!token)
                return finish(automatic ? std::nullopt : std::optional(noTokenMessage));
            Start withToken = request;
            withToken.token = *token;
            run(withToken, automatic);
        });
}

void TaskRepositorySync::cancelAutomaticSync()
{
    // Nothing is aborted here: a pending step notices the new number when its continuation runs.
    // Manual runs never compare it.
    ++m_automaticGeneration;
}

void TaskRepositorySync::run(const Start& start, bool automatic)
{
    // The results outlive the inspector for a manual sync, which still writes to its task;
    // an automatic one ends with the inspector. Either way the task must still exist.
    const QPointer<TaskRepositorySync> self(this);
    // The object can be destroyed while requests run, so the lambdas below reach it only through
    // the guarded pointer and carry their own copies of the context pointer and the task's id.
    const quint64 generation = m_automaticGeneration;
    auto writable = [self, automatic, generation, context = m_context,
                     id = m_taskStableID]() -> IssueTask* {
        // The pointer must be tested before the generation is read through it. A null result tells
        // the caller to stop without writing.
        if (automatic && (!self || generation != self->m_automaticGeneration))
            return nullptr;
        return liveTaskWithStableID(context, id);
    };
    auto finished = [self](std::optional<QString> message) {
        if (self)
            self->finish(std::move(message));
    };
    // The client is copied into the first continuation because the second request starts there,
    // after this function has returned.
    const GitHubClient client = m_services.makeClient(start.token);
    // The clock outlives the context, which these continuations need alive.
    client.pullRequest(start.owner, start.repo, start.number)
        .then(m_context.data(), [client, start, writable, finished, clock = &m_clock,
                                 context = m_context](const GitHubResult& pull) {
            IssueTask* task = writable();
            if (!task)
                return finished(std::nullopt);
            // A failed request leaves the task as it was, including lastSyncedAt, so the failure
            // doesn't hold off the next automatic sync.
            if (!pull) {
                const QString text = pull.error().errorDescription();
                return finished(text.isEmpty() ? QStringLiteral("Falha ao sincronizar.") : text);
            }
            const GitHubPullRequest& request = pull.value();
            // GitHub reports a merged pull request's state as closed, so the merged flag has to
            // win over it.
            task->setPullRequestState(request.merged ? QStringLiteral("merged") : request.state);
            task->setBranchName(request.head.ref);
            // Only the stored hash is shortened: "a1b2c3d4e5" becomes "a1b2c3d". The status
            // request below needs the full one.
            task->setCommitHash(request.head.sha.left(7));
            client.combinedStatus(start.owner, start.repo, request.head.sha)
                .then(context.data(),
                      [writable, finished, clock](const GitHubStatusResult& status) {
                          // The task is asked for again because it may have gone, or the run been
                          // cancelled, during the second request. The fields written above then
                          // stay, but the sync isn't stamped.
                          IssueTask* current = writable();
                          if (!current)
                              return finished(std::nullopt);
                          // A failed status request keeps the earlier checks state. The sync still
                          // counts as done, since the pull request's own fields were written.
                          if (status)
                              current->setChecksState(status.value().state);
                          const QDateTime stamp = clock->now();
                          current->setLastSyncedAt(stamp);
                          current->setUpdatedAt(stamp);
                          finished(syncedMessage);
                      });
        });
}

void TaskRepositorySync::finish(std::optional<QString> message)
{
    m_isSyncing = false;
    // No message means nothing new to say, so the current one is kept.
    if (message)
        m_syncMessage = message;
    emit changed();
}

#include "moc_TaskRepositorySync.cpp"
