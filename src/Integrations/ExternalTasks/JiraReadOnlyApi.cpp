/*
 * Builds authorized GET requests for the Jira gateway and turns the answers into the shared
 * external-task types. A caller first gets the site list from accessibleResources() and then
 * passes that same snapshot to page() again and again, handing back the cursor of the previous
 * page. JiraWireRecords decodes the bodies, while the helpers here decide which sites are accepted
 * and how an issue becomes a remote record. The client keeps no paging state: the position lives
 * wholly in the cursor, and the order of sites in the snapshot. Failures travel inside the Reply.
 */
#include "Integrations/ExternalTasks/JiraReadOnlyApi.h"

#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Integrations/ExternalTasks/ExternalTaskQuery.h"
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyRequest.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePageAssembly.h"
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Integrations/ExternalTasks/ExternalTaskTrustedWebOrigin.h"
#include "Integrations/ExternalTasks/JiraWireRecords.h"

#include <algorithm>

using Platform::failure;

namespace {

// Must stay lower case, since it is looked up among lower-cased scopes.
const QString readScope = QStringLiteral("read:jira-work");

// Widens a transport error to the error type that a Reply carries.
ExternalTaskError jiraTransportError(ExternalTaskTransportError::Kind kind)
{
    return ExternalTaskTransportError::of(kind);
}

// Used both for a cursor that cannot be decoded and for one that names a site outside the
// snapshot.
ExternalTaskError jiraCursorRefused()
{
    return ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor);
}

// A site is accepted only with the read scope, a valid URL that passes the origin check and a
// usable id. Anything else gives none, which accessibleResources() counts as rejected.
std::optional<JiraAccessibleResource> readableSite(const JiraWireRecords::Resource& listed)
{
    QSet<QString> scopes;
    // Scopes are compared without regard to case: "READ:Jira-Work" is accepted as
    // "read:jira-work".
    for (const QString& scope : listed.scopes)
        scopes.insert(scope.toLower());
    // Strict mode makes a malformed URL invalid, where the tolerant default would try to repair
    // it.
    const QUrl url(listed.url, QUrl::StrictMode);
    const QString cloudID = ExternalTaskText::trimmed(listed.id);
    if (!scopes.contains(readScope) || !url.isValid() ||
        !ExternalTaskTrustedWebOrigin::fromUrl(url) ||
        !ExternalTaskText::isUsableIdentifier(cloudID))
        return std::nullopt;
    // The trimmed id is kept, because it later goes into cursors and request paths and is compared
    // exactly.
    return JiraAccessibleResource{cloudID, listed.name, url, scopes};
}

std::optional<ExternalTaskRemoteRecord> issueRecord(const JiraWireRecords::Issue& issue,
                                                    const JiraAccessibleResource& site)
{
    // The site's cloud id is part of the identity because Jira numbers issues per site, so two
    // sites can use the same issue id.
    const auto identity =
        ExternalTaskRemoteIdentity::make(ExternalTaskProvider::jira, site.cloudID, issue.id);
    if (!identity)
        return std::nullopt;
    ExternalTaskRemoteRecord::Assignee assignee;
    // An assignee may come without an account id or an e-mail. The e-mail counts as confirmed only
    // when Jira itself sent one.
    if (issue.hasAssignee) {
        if (issue.assigneeAccountID)
            assignee.remoteAccountID = ExternalTaskText::trimmed(*issue.assigneeAccountID);
        assignee.email = issue.assigneeEmail;
        assignee.emailWasConfirmedByProvider = issue.assigneeEmail.has_value();
    }
    // The category key decides, not the status name, which each site can choose freely. "done" in
    // any case gives completed, another key such as "indeterminate" gives open, and a missing key
    // stays unknown.
    ExternalTaskRemoteRecord::State state = ExternalTaskRemoteRecord::State::unknown;
    if (issue.statusCategoryKey)
        state = issue.statusCategoryKey->toLower() == QLatin1String("done")
                    ? ExternalTaskRemoteRecord::State::completed
                    : ExternalTaskRemoteRecord::State::open;
    ExternalTaskRemoteRecord::Timing timing{issue.dueDate, std::nullopt, std::nullopt};
    // Jira gives the estimate in seconds, so 5400 is stored as 5400 seconds, meaning an hour and a
    // half. Without an estimate the field stays empty and does not become zero.
    if (issue.timeEstimate)
        timing.estimate = ExternalTaskRemoteRecord::Duration{
            ExternalTaskRemoteRecord::Duration::Unit::seconds, *issue.timeEstimate};
    // A missing summary becomes an empty title. The web address is the site's origin with the path
    // "browse" and the issue key, for example browse/ABC-1, and repository links are taken from
    // the flattened description.
    return ExternalTaskRemoteRecord{
        .identity = *identity,
        .title = issue.summary.value_or(QString()),
        .details = issue.description,
        .projectName = issue.projectName,
        .statusName = issue.statusName,
        .webURL = ExternalTaskQuery::withPath(site.siteURL, {QStringLiteral("browse"), issue.key}),
        .repositoryURLs = ExternalTaskRepositoryAutomation::repositoryURLs(issue.description),
        .assignee = assignee,
        .state = state,
        .timing = timing,
        .remoteUpdatedAt =
            issue.updated ? ExternalTaskDateParser::parse(*issue.updated) : std::nullopt,
    };
}

} // namespace

const QString JiraReadOnlyApi::searchQuery =
    QStringLiteral("assignee = currentUser() AND statusCategory != Done ORDER BY updated DESC");
// Must name each field that jiraIssue() reads. Those fields are optional there, so one dropped
// from this list would look absent in each issue without causing an error. The issue's id and key
// stand outside the fields.
const QString JiraReadOnlyApi::searchFields =
    QStringLiteral("summary,description,project,status,assignee,duedate,timeestimate,updated");

JiraReadOnlyApi::JiraReadOnlyApi(Platform::HttpTransport& transport, const Platform::Clock& clock,
                                 QUrl gateway)
    : m_transport(transport), m_clock(clock), m_gateway(std::move(gateway))
{
}

// A transport failure is passed on as it is. An undecodable body, an account that is not active
// and details that do not form an identity all end in the same identityUnavailable error.
QFuture<JiraReadOnlyApi::Reply<ExternalTaskConfirmedProviderIdentity>>
JiraReadOnlyApi::identity(const QString& accessToken) const
{
    const QUrl url = ExternalTaskQuery::withFixedPath(m_gateway, QStringLiteral("/me"));
    // The continuation captures nothing from the client and, being synchronous, runs on whichever
    // thread completes the request, or at once if it is already complete.
    return ExternalTaskReadOnlyRequest::send(
               m_transport, ExternalTaskReadOnlyRequest::get(url, accessToken), m_clock)
        .then(QtFuture::Launch::Sync,
              [](const ExternalTaskReadOnlyRequest::Response& sent)
                  -> Reply<ExternalTaskConfirmedProviderIdentity> {
                  if (!sent)
                      return failure(sent.error());
                  const auto unavailable =
                      failure(ExternalTaskError(ExternalTaskOAuthError::identityUnavailable));
                  const auto user = JiraWireRecords::userIdentity(sent->body);
                  // A missing status counts as not active.
                  if (!user || !user->accountStatus ||
                      user->accountStatus->toLower() != QLatin1String("active"))
                      return unavailable;
                  const auto confirmed = ExternalTaskConfirmedProviderIdentity::make(
                      ExternalTaskProvider::jira, user->accountID, user->email);
                  if (!confirmed)
                      return unavailable;
                  return *confirmed;
              });
}

QFuture<JiraReadOnlyApi::Reply<JiraAccessibleResourceSnapshot>>
JiraReadOnlyApi::accessibleResources(const QString& accessToken) const
{
    const QUrl url = ExternalTaskQuery::withFixedPath(
        m_gateway, QStringLiteral("/oauth/token/accessible-resources"));
    return ExternalTaskReadOnlyRequest::send(
               m_transport, ExternalTaskReadOnlyRequest::get(url, accessToken), m_clock)
        .then(QtFuture::Launch::Sync,
              [](const ExternalTaskReadOnlyRequest::Response& sent)
                  -> Reply<JiraAccessibleResourceSnapshot> {
                  if (!sent)
                      return failure(sent.error());
                  const auto listed = JiraWireRecords::resources(sent->body);
                  // A body that does not decode fails the whole call, whereas a decoded site that
                  // is not acceptable is only counted. Three listed sites, one of them without the
                  // read scope, give two resources and a count of 1.
                  if (!listed)
                      return failure(
                          jiraTransportError(ExternalTaskTransportError::Kind::invalidResponse));
                  JiraAccessibleResourceSnapshot snapshot;
                  for (const auto& entry : *listed) {
                      if (auto site = readableSite(entry))
                          snapshot.resources.push_back(std::move(*site));
                      else
                          ++snapshot.rejectedRecordCount;
                  }
                  // page() takes the next site from this order, so it must be the same each time
                  // the sites are listed, whatever order the server uses.
                  std::stable_sort(snapshot.resources.begin(), snapshot.resources.end(),
                                   [](const auto& left, const auto& right) {
                                       return left.cloudID < right.cloudID;
                                   });
                  return snapshot;
              });
}

// Only builds the request and sends nothing. An unusable cloud id or a page size outside 1 to 100
// gives invalidRequest.
Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
JiraReadOnlyApi::searchRequest(const QString& accessToken, const QString& cloudID,
                               const std::optional<QString>& nextPageToken, int maxResults) const
{
    const QString site = ExternalTaskText::trimmed(cloudID);
    if (!ExternalTaskText::isUsableIdentifier(site) || maxResults < 1 || maxResults > 100)
        return failure(
            ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::invalidRequest));
    QList<std::pair<QString, QString>> items{
        {QStringLiteral("jql"), searchQuery},
        {QStringLiteral("maxResults"), QString::number(maxResults)},
        {QStringLiteral("fields"), searchFields}};
    // A blank token is left out, which asks for the site's first page.
    if (nextPageToken)
        if (const QString token = ExternalTaskText::trimmed(*nextPageToken); !token.isEmpty())
            items.push_back({QStringLiteral("nextPageToken"), token});
    // Built from the inside out: the gateway, "/ex/jira", the cloud id as a path segment of its
    // own, then the search path, and last the query items.
    const QUrl url = ExternalTaskQuery::withQuery(
        ExternalTaskQuery::withFixedPath(
            ExternalTaskQuery::withPath(
                ExternalTaskQuery::withFixedPath(m_gateway, QStringLiteral("/ex/jira")), {site}),
            QStringLiteral("rest/api/3/search/jql")),
        items);
    return ExternalTaskReadOnlyRequest::get(url, accessToken);
}

// Fetches one page of one site and works out the cursor for the next. Refusals found before the
// request come back as futures that are already finished.
QFuture<JiraReadOnlyApi::Reply<ExternalTaskRemotePage>>
JiraReadOnlyApi::page(const QString& accessToken, const JiraAccessibleResourceSnapshot& resources,
                      const ExternalTaskConnectionIdentity& connection,
                      const std::optional<ExternalTaskPageCursor>& cursor) const
{
    using Ready = Reply<ExternalTaskRemotePage>;
    if (connection.provider != ExternalTaskProvider::jira)
        return QtFuture::makeReadyFuture(
            Ready(failure(ExternalTaskError(ExternalTaskAdapterError::providerMismatch(
                ExternalTaskProvider::jira, connection.provider)))));
    // Rejected sites are reported on the first page only, so adding up the pages counts them once:
    // two rejected sites over three pages give 2, 0 and 0. A negative count is taken as zero.
    const qint64 carried = cursor ? 0 : std::max<qint64>(resources.rejectedRecordCount, 0);
    // With no site to read, the result is an empty page and not an error. This comes before the
    // cursor is looked at, and front() below relies on it.
    if (resources.resources.isEmpty())
        return QtFuture::makeReadyFuture(Ready(ExternalTaskRemotePage{{}, {}, {}, carried}));
    JiraWireRecords::Cursor position{resources.resources.front().cloudID, std::nullopt};
    if (cursor) {
        const auto decoded = ExternalTaskCursorCodec::decode(cursor->value());
        // Text that does not decode and JSON that lacks the expected fields both end as none, and
        // so as the same refusal.
        const auto read = decoded ? JiraWireRecords::cursor(decoded.value()) : std::nullopt;
        if (!read)
            return QtFuture::makeReadyFuture(Ready(failure(jiraCursorRefused())));
        position = *read;
    }
    // A cursor for a site that is no longer listed is refused; starting over at the first site
    // would repeat pages already read.
    const auto site =
        std::find_if(resources.resources.cbegin(), resources.resources.cend(),
                     [&](const auto& listed) { return listed.cloudID == position.cloudID; });
    if (site == resources.resources.cend())
        return QtFuture::makeReadyFuture(Ready(failure(jiraCursorRefused())));
    // Copied because the iterator points into the caller's snapshot, which may be gone when the
    // answer arrives.
    const JiraAccessibleResource current = *site;
    const auto following = std::next(site);
    const std::optional<QString> nextSite =
        following == resources.resources.cend() ? std::nullopt : std::optional(following->cloudID);
    // searchRequest() may return a failure in place of a request; it is handed to send()
    // unchecked.
    return ExternalTaskReadOnlyRequest::send(
               m_transport,
               searchRequest(accessToken, current.cloudID, position.nextPageToken, pageSize),
               m_clock)
        .then(QtFuture::Launch::Sync,
              [current, nextSite,
               carried](const ExternalTaskReadOnlyRequest::Response& sent) -> Ready {
                  if (!sent)
                      return failure(sent.error());
                  const auto search = JiraWireRecords::search(sent->body);
                  if (!search)
                      return failure(
                          jiraTransportError(ExternalTaskTransportError::Kind::invalidResponse));
                  // A token continues the same site, even if the page is marked as last. Without a
                  // token the last page leads to the next site's first page, or to no cursor after
                  // the last site. For sites A and B, with two pages in A, the cursors are A with
                  // its token, then B without one, then none.
                  std::optional<JiraWireRecords::Cursor> next;
                  const QString token =
                      ExternalTaskText::trimmed(search->nextPageToken.value_or(QString()));
                  if (!token.isEmpty())
                      next = JiraWireRecords::Cursor{current.cloudID, token};
                  else if (!search->isLast)
                      return failure(
                          jiraTransportError(ExternalTaskTransportError::Kind::invalidResponse));
                  else if (nextSite)
                      next = JiraWireRecords::Cursor{*nextSite, std::nullopt};
                  return ExternalTaskRemotePageAssembly::page(
                      next ? std::optional(JiraWireRecords::cursorJson(*next)) : std::nullopt,
                      search->issues,
                      [&](const auto& issue) { return issueRecord(issue, current); }, sent.value(),
                      carried);
              });
}
