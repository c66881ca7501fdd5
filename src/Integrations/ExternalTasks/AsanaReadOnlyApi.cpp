/*
 * Builds the GET requests for Asana's user and task endpoints and turns the replies into a profile
 * or a page of remote records. A request that cannot be built goes into `send` as a failure and
 * comes out through the same reply as a transport error. `page` keeps no state between calls: the
 * cursor carries the workspace gid and Asana's offset, and each call fetches one page and works
 * out the next cursor. The caller therefore passes the same workspace list, in the same order, for
 * every page of a run.
 */
#include "Integrations/ExternalTasks/AsanaReadOnlyApi.h"

#include "Integrations/ExternalTasks/AsanaWireRecords.h"
#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Integrations/ExternalTasks/ExternalTaskQuery.h"
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyRequest.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePageAssembly.h"
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <algorithm>

using Platform::failure;

namespace {

// Serves both a body that does not parse and one that parses but lacks a value the client cannot
// do without.
ExternalTaskError asanaUnreadable()
{
    return ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::invalidResponse);
}

// Covers a cursor that cannot be decoded and one whose workspace is not in the caller's list.
ExternalTaskError asanaCursorRefused()
{
    return ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor);
}

// Only a failed identity, built from the workspace and task gids, makes this none. Other missing
// fields are tolerated: no name gives an empty title, for example.
std::optional<ExternalTaskRemoteRecord> record(const AsanaWireRecords::Task& task,
                                               const AsanaWorkspace& workspace)
{
    const auto identity =
        ExternalTaskRemoteIdentity::make(ExternalTaskProvider::asana, workspace.gid, task.gid);
    if (!identity)
        return std::nullopt;
    // A link that fails strict parsing is dropped and the task is kept without it.
    std::optional<QUrl> webURL;
    if (task.permalinkURL)
        if (const QUrl url(*task.permalinkURL, QUrl::StrictMode); url.isValid())
            webURL = url;
    ExternalTaskRemoteRecord::Assignee assignee;
    if (task.assigneeGID)
        assignee.remoteAccountID = ExternalTaskText::trimmed(*task.assigneeGID);
    // A task without `completed` stays unknown instead of passing for open.
    ExternalTaskRemoteRecord::State state = ExternalTaskRemoteRecord::State::unknown;
    if (task.completed)
        state = *task.completed ? ExternalTaskRemoteRecord::State::completed
                                : ExternalTaskRemoteRecord::State::open;
    return ExternalTaskRemoteRecord{
        .identity = *identity,
        .title = task.name.value_or(QString()),
        .details = task.notes,
        .projectName = std::nullopt,
        .statusName = task.assigneeStatus,
        .webURL = webURL,
        .repositoryURLs = ExternalTaskRepositoryAutomation::repositoryURLs(task.notes),
        .assignee = assignee,
        .state = state,
        .timing = {task.dueOn, task.dueAt, std::nullopt},
        .remoteUpdatedAt =
            task.modifiedAt ? ExternalTaskDateParser::parse(*task.modifiedAt) : std::nullopt,
    };
}

} // namespace

const QString AsanaReadOnlyApi::profileFields =
    QStringLiteral("gid,email,workspaces.gid,workspaces.name");
// Asana leaves out fields that are not asked for, so this list must keep pace with what `record`
// reads: without `completed`, for instance, every task would become unknown.
const QString AsanaReadOnlyApi::taskFields = QStringLiteral(
    "gid,name,notes,completed,due_at,due_on,modified_at,permalink_url,assignee.gid,assignee_status");

AsanaReadOnlyApi::AsanaReadOnlyApi(Platform::HttpTransport& transport, const Platform::Clock& clock,
                                   QUrl host)
    : m_transport(transport), m_clock(clock), m_host(std::move(host))
{
}

Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
AsanaReadOnlyApi::profileRequest(const QString& accessToken) const
{
    const QUrl url = ExternalTaskQuery::withQuery(
        ExternalTaskQuery::withFixedPath(m_host, QStringLiteral("/api/1.0/users/me")),
        {{QStringLiteral("opt_fields"), profileFields}});
    return ExternalTaskReadOnlyRequest::get(url, accessToken);
}

Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
AsanaReadOnlyApi::tasksRequest(const QString& accessToken, const QString& workspaceGID,
                               const std::optional<QString>& offset, int limit) const
{
    const QString workspace = ExternalTaskText::trimmed(workspaceGID);
    // Checked before any URL is built; 100 is the largest page Asana accepts, so 1 and 100 pass
    // while 0 and 101 are refused.
    if (!ExternalTaskText::isUsableIdentifier(workspace) || limit < 1 || limit > 100)
        return failure(
            ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::invalidRequest));
    // Asana wants `assignee` and `workspace` together. `completed_since=now` leaves only
    // incomplete tasks, since none can have been completed after the present moment.
    QList<std::pair<QString, QString>> items{
        {QStringLiteral("assignee"), QStringLiteral("me")},
        {QStringLiteral("workspace"), workspace},
        {QStringLiteral("completed_since"), QStringLiteral("now")},
        {QStringLiteral("limit"), QString::number(limit)},
        {QStringLiteral("opt_fields"), taskFields}};
    // A blank offset counts as none, which asks for the first page instead of sending an empty
    // parameter.
    if (offset)
        if (const QString trimmed = ExternalTaskText::trimmed(*offset); !trimmed.isEmpty())
            items.push_back({QStringLiteral("offset"), trimmed});
    const QUrl url = ExternalTaskQuery::withQuery(
        ExternalTaskQuery::withFixedPath(m_host, QStringLiteral("/api/1.0/tasks")), items);
    return ExternalTaskReadOnlyRequest::get(url, accessToken);
}

QFuture<AsanaReadOnlyApi::Reply<AsanaIdentityProfile>>
AsanaReadOnlyApi::profile(const QString& accessToken) const
{
    // The continuation captures nothing, so it does not need this object when the reply arrives;
    // `Sync` runs it in the thread that completes the future, or at once if it is already
    // complete.
    return ExternalTaskReadOnlyRequest::send(m_transport, profileRequest(accessToken), m_clock)
        .then(QtFuture::Launch::Sync,
              [](const ExternalTaskReadOnlyRequest::Response& sent) -> Reply<AsanaIdentityProfile> {
                  if (!sent)
                      return failure(sent.error());
                  const auto user = AsanaWireRecords::user(sent->body);
                  if (!user)
                      return failure(asanaUnreadable());
                  // A readable user who yields no identity gets an error of its own, apart from
                  // the unreadable reply above.
                  const auto identity = ExternalTaskConfirmedProviderIdentity::make(
                      ExternalTaskProvider::asana, user->gid, user->email);
                  if (!identity)
                      return failure(
                          ExternalTaskError(ExternalTaskOAuthError::identityUnavailable));
                  AsanaIdentityProfile profile{*identity, {}};
                  for (const auto& workspace : user->workspaces) {
                      const QString gid = ExternalTaskText::trimmed(workspace.gid);
                      // One unusable gid fails the whole profile, so a workspace never goes
                      // missing unnoticed.
                      if (!ExternalTaskText::isUsableIdentifier(gid))
                          return failure(asanaUnreadable());
                      profile.workspaces.push_back({gid, workspace.name.value_or(QString())});
                  }
                  // Gids are text and sort as text: "1000" comes before "999". What matters to
                  // `page` is that the order is the same each time.
                  std::stable_sort(
                      profile.workspaces.begin(), profile.workspaces.end(),
                      [](const auto& left, const auto& right) { return left.gid < right.gid; });
                  return profile;
              });
}

QFuture<AsanaReadOnlyApi::Reply<ExternalTaskRemotePage>>
AsanaReadOnlyApi::page(const QString& accessToken, const QList<AsanaWorkspace>& workspaces,
                       const ExternalTaskConnectionIdentity& connection,
                       const std::optional<ExternalTaskPageCursor>& cursor) const
{
    using Ready = Reply<ExternalTaskRemotePage>;
    // The connection is used for this check alone, and a mismatch is answered before any request
    // is sent.
    if (connection.provider != ExternalTaskProvider::asana)
        return QtFuture::makeReadyFuture(
            Ready(failure(ExternalTaskError(ExternalTaskAdapterError::providerMismatch(
                ExternalTaskProvider::asana, connection.provider)))));
    // No workspaces is a success with an empty page, and it also makes `front()` below valid.
    if (workspaces.isEmpty())
        return QtFuture::makeReadyFuture(Ready(ExternalTaskRemotePage{}));
    AsanaWireRecords::Cursor position{workspaces.front().gid, std::nullopt};
    if (cursor) {
        // The cursor is unpacked in two steps, and a failure in either refuses it. Falling back to
        // the first page would deliver tasks the caller already has.
        const auto decoded = ExternalTaskCursorCodec::decode(cursor->value());
        const auto read = decoded ? AsanaWireRecords::cursor(decoded.value()) : std::nullopt;
        if (!read)
            return QtFuture::makeReadyFuture(Ready(failure(asanaCursorRefused())));
        position = *read;
    }
    // The gid is compared exactly; a workspace that has left the list since the cursor was made
    // ends the run with an error.
    const auto workspace =
        std::find_if(workspaces.cbegin(), workspaces.cend(),
                     [&](const auto& listed) { return listed.gid == position.workspaceGID; });
    if (workspace == workspaces.cend())
        return QtFuture::makeReadyFuture(Ready(failure(asanaCursorRefused())));
    // Copied, as is the next gid, because the continuation may run after the caller's list is
    // gone.
    const AsanaWorkspace current = *workspace;
    const auto following = std::next(workspace);
    const std::optional<QString> nextWorkspace =
        following == workspaces.cend() ? std::nullopt : std::optional(following->gid);
    return ExternalTaskReadOnlyRequest::send(
               m_transport, tasksRequest(accessToken, current.gid, position.offset, pageSize),
               m_clock)
        .then(QtFuture::Launch::Sync,
              [current, nextWorkspace](const ExternalTaskReadOnlyRequest::Response& sent) -> Ready {
                  if (!sent)
                      return failure(sent.error());
                  const auto answer = AsanaWireRecords::tasks(sent->body);
                  if (!answer)
                      return failure(asanaUnreadable());
                  std::optional<AsanaWireRecords::Cursor> next;
                  // With workspaces "11" and "22", a page of "11" that reports offset "abc" leads
                  // to ("11", "abc"), the last page of "11" to ("22", none), and the last page of
                  // "22" to no cursor, which ends the run.
                  if (answer->nextPage) {
                      // A next page without a usable offset is an error: taking it for the end
                      // would silently skip the rest of this workspace.
                      if (!answer->nextPage->offset)
                          return failure(asanaUnreadable());
                      const QString offset = ExternalTaskText::trimmed(*answer->nextPage->offset);
                      if (offset.isEmpty())
                          return failure(asanaUnreadable());
                      next = AsanaWireRecords::Cursor{current.gid, offset};
                  } else if (nextWorkspace) {
                      next = AsanaWireRecords::Cursor{*nextWorkspace, std::nullopt};
                  }
                  // `current` supplies the workspace half of each task's identity, as the tasks
                  // are not asked for their workspace.
                  return ExternalTaskRemotePageAssembly::page(
                      next ? std::optional(AsanaWireRecords::cursorJson(*next)) : std::nullopt,
                      answer->tasks, [&](const auto& task) { return record(task, current); },
                      sent.value(), 0);
              });
}
