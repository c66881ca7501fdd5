/*
 * Runs a load as a chain of future continuations that share one Load object. The stored sessions
 * are listed first, then each account goes in turn through a second session read, a renewal if
 * needed, an identity check and a walk over its pages, and its results are added to the Load.
 * Accounts are read strictly one after another, and the last step turns the totals into a
 * snapshot. An error in any account ends the whole load with that error, so no partial snapshot is
 * returned.
 */
#include "Integrations/ExternalTasks/ExternalTaskLiveSurfaceLoader.h"

#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Integrations/ExternalTasks/ExternalTaskEmail.h"
#include "Integrations/ExternalTasks/ExternalTaskFutures.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthBrokerClient.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Integrations/ExternalTasks/LocalAccountBoundHttpTransport.h"
#include "Platform/Core/Clock.h"

using Platform::failure;

namespace Outcomes = ExternalTaskProviderLoadOutcomes;

// One load of one provider: what it began with and what its accounts added.
struct ExternalTaskLiveSurfaceLoader::Load {
    ExternalTaskProvider provider;
    ExternalTaskOAuthProviderConfiguration configuration;
    // Taken before the session store is first asked and compared again after the answers, so a
    // reset at any point in between is noticed.
    LocalAccountLifecycle::Snapshot localAccount;
    // The clients are given a reference to this object, so continuations and page loaders that
    // depend on it capture the Load to keep it alive.
    std::shared_ptr<LocalAccountBoundHttpTransport> transport;
    // The list as it stood at the start. Only its length and account IDs are used, since each
    // session is read afresh when its turn comes.
    QList<ExternalTaskOAuthSession> accounts;
    QList<ExternalTask> tasks;
    qint64 pagesRead = 0;
    qint64 rejected = 0;
    // The latest limit reported, in account order. An account that reports none leaves the earlier
    // one in place.
    std::optional<ExternalTaskRateLimit> rateLimit;
    // Tells a load whose accounts have all disappeared from one that read an account without
    // tasks.
    qint64 accountsRead = 0;
};

namespace {

using ConfirmedReply = Platform::Result<ExternalTaskConfirmedProviderIdentity, ExternalTaskError>;

// The provider still names the stored account, exactly.
std::optional<ExternalTaskError>
identityMismatchError(const ExternalTaskConfirmedProviderIdentity& identity,
                      const ExternalTaskOAuthSession& session)
{
    // Compared as they stand, without trimming or folding, so even a different spelling of the
    // same email is a mismatch.
    if (identity.provider == session.provider() &&
        identity.remoteAccountID == session.remoteAccountID() &&
        identity.confirmedEmail == session.confirmedEmail())
        return std::nullopt;
    return ExternalTaskError(
        ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::identityMismatch));
}

// Builds the connection from cleaned values: the trimmed account ID and the normalized email. It
// gives none when the ID is blank or the email cannot be normalized, which the callers report as
// identityUnavailable.
std::optional<ExternalTaskConnectionIdentity>
loadConnection(const ExternalTaskConfirmedProviderIdentity& identity,
               QSet<ExternalTaskTrustedWebOrigin> origins)
{
    const QString account = ExternalTaskText::trimmed(identity.remoteAccountID);
    const auto email = ExternalTaskEmail::normalized(identity.confirmedEmail);
    if (account.isEmpty() || !email)
        return std::nullopt;
    return ExternalTaskConnectionIdentity{identity.provider, account, *email, std::move(origins)};
}

} // namespace

ExternalTaskLiveSurfaceLoader::ExternalTaskLiveSurfaceLoader(
    ExternalTaskSessionAccess& sessions, const ConnectedAppLifecycle& connections,
    Platform::HttpTransport& transport, ExternalTaskReadLimits limits, const Platform::Clock& clock,
    Resolver resolver, ExternalTaskProviderEndpoints endpoints)
    : m_sessions(sessions), m_connections(connections), m_transport(transport), m_limits(limits),
      m_clock(clock), m_resolver(std::move(resolver)), m_endpoints(std::move(endpoints))
{
}

// Decides between the outcomes that need no network and a real load. Each continuation returns a
// future of its own, which unwrap flattens into the one handed to the caller. The continuations
// capture this, which is why the loader has to outlive them.
QFuture<ExternalTaskSurfaceLoading::Reply>
ExternalTaskLiveSurfaceLoader::load(ExternalTaskProvider provider)
{
    const LocalAccountLifecycle::Snapshot localAccount = LocalAccountLifecycle::snapshot();
    // Checked at once as well, so that the session store is not asked when the snapshot is already
    // out of date.
    if (!LocalAccountLifecycle::isCurrent(localAccount))
        return ExternalTaskFutures::cancelled<Reply>();
    return m_sessions.sessions(provider)
        .then(
            QtFuture::Launch::Sync,
            [this, provider,
             localAccount](const ExternalTaskSessionAccess::Sessions& stored) -> QFuture<Reply> {
                if (!LocalAccountLifecycle::isCurrent(localAccount))
                    return ExternalTaskFutures::cancelled<Reply>();
                if (!stored)
                    return ExternalTaskFutures::failed<Reply>(stored.error());
                const auto resolution = m_resolver(provider);
                const auto* configuration = ExternalTaskOAuthConfiguration::configured(resolution);
                if (!configuration) {
                    // The sessions are read before the configuration is resolved so that these
                    // cases can be told apart: with no account a missing configuration is an
                    // ordinary outcome, but with a saved one it is an error, because that
                    // account's tasks cannot be read.
                    if (stored->isEmpty())
                        return ExternalTaskFutures::ready(Reply(Outcomes::ConfigurationMissing{}));
                    return ExternalTaskFutures::failed<Reply>(
                        ExternalTaskLiveSurfaceError{provider});
                }
                if (stored->isEmpty())
                    return ExternalTaskFutures::ready(Reply(Outcomes::Disconnected{}));
                // The totals are not listed and start empty or at zero. The object is shared
                // because every later continuation adds to it or needs its transport.
                auto load = std::make_shared<Load>(Load{
                    provider, *configuration, localAccount,
                    std::make_shared<LocalAccountBoundHttpTransport>(m_transport, localAccount),
                    stored.value()});
                return readAccounts(load, 0);
            })
        .unwrap();
}

// Handles the account at index and then calls itself with index + 1 from the last continuation.
// One account is finished before the next begins, so no two steps change the Load at the same
// time.
QFuture<ExternalTaskSurfaceLoading::Reply>
ExternalTaskLiveSurfaceLoader::readAccounts(std::shared_ptr<Load> load, qsizetype index) const
{
    if (!LocalAccountLifecycle::isCurrent(load->localAccount))
        return ExternalTaskFutures::cancelled<Reply>();
    if (index == load->accounts.size()) {
        // Every listed account was gone by the time its turn came, which is the same to the caller
        // as having had none.
        if (load->accountsRead == 0)
            return ExternalTaskFutures::ready(Reply(Outcomes::Disconnected{}));
        // Each account has been walked on its own, so a task seen through two accounts is merged
        // only here. The time is that of the end of the load, not of its start.
        return ExternalTaskFutures::ready(Reply(ExternalTaskSyncSnapshot{
            load->provider, ExternalTaskDeduplicator::deduplicate(load->tasks), load->pagesRead,
            load->rejected, load->rateLimit, m_clock.now()}));
    }
    const QString account = load->accounts[index].remoteAccountID();
    // Taken before the session is read again, so that a connection change while the store is
    // answering shows in the guard checks below. With the guard taken afterwards, such a change
    // would go unnoticed.
    const ExternalTaskAccountGuard guard =
        ExternalTaskAccountGuard::take(m_connections, load->localAccount, load->provider)
            .forAccount(account);
    // Read again: the account may have been removed or renewed since the list was taken.
    return m_sessions.sessions(load->provider)
        .then(QtFuture::Launch::Sync,
              [this, load, index, account,
               guard](const ExternalTaskSessionAccess::Sessions& stored) -> QFuture<Reply> {
                  if (!LocalAccountLifecycle::isCurrent(load->localAccount))
                      return ExternalTaskFutures::cancelled<Reply>();
                  if (!stored)
                      return ExternalTaskFutures::failed<Reply>(stored.error());
                  const auto found =
                      std::find_if(stored->cbegin(), stored->cend(),
                                   [&](const auto& s) { return s.remoteAccountID() == account; });
                  // Has to come before the guard check: an account that is gone from the store is
                  // skipped and the load goes on, whereas a guard that no longer holds cancels the
                  // whole load.
                  if (found == stored->cend())
                      return readAccounts(load, index + 1);
                  if (!guard.holds())
                      return ExternalTaskFutures::cancelled<Reply>();
                  return refreshedIfNeeded(*found, load, guard)
                      .then(QtFuture::Launch::Sync,
                            [this, load, index,
                             guard](const SessionReply& session) -> QFuture<Reply> {
                                // Asked before looking at the result, here and in the steps below,
                                // so that a load overtaken by a reset or a connection change ends
                                // as cancelled and not with whatever error the change caused.
                                if (!guard.holds())
                                    return ExternalTaskFutures::cancelled<Reply>();
                                if (!session)
                                    return ExternalTaskFutures::failed<Reply>(session.error());
                                // Every provider other than jira takes the Asana path, so a
                                // further provider would need a branch of its own here.
                                auto read = load->provider == ExternalTaskProvider::jira
                                                ? readJira(session.value(), load, guard)
                                                : readAsana(session.value(), load, guard);
                                return read
                                    .then(QtFuture::Launch::Sync,
                                          [this, load, index,
                                           guard](const SnapshotReply& account) -> QFuture<Reply> {
                                              if (!guard.holds())
                                                  return ExternalTaskFutures::cancelled<Reply>();
                                              if (!account)
                                                  return ExternalTaskFutures::failed<Reply>(
                                                      account.error());
                                              // The totals change only once the account has been
                                              // read in full and the guard still holds, so nothing
                                              // of a half-read account gets into them.
                                              load->tasks += account->tasks;
                                              load->pagesRead += account->pagesRead;
                                              load->rejected += account->rejectedRecordCount;
                                              if (account->lastRateLimit)
                                                  load->rateLimit = account->lastRateLimit;
                                              ++load->accountsRead;
                                              return readAccounts(load, index + 1);
                                          })
                                    .unwrap();
                            })
                      .unwrap();
              })
        .unwrap();
}

// Returns the session to read with: the given one while it is fresh enough, otherwise one built
// from the broker's grant and already saved. A failure at any step is returned instead of falling
// back to the old token.
QFuture<ExternalTaskLiveSurfaceLoader::SessionReply>
ExternalTaskLiveSurfaceLoader::refreshedIfNeeded(const ExternalTaskOAuthSession& session,
                                                 const std::shared_ptr<Load>& load,
                                                 const ExternalTaskAccountGuard& guard) const
{
    if (!guard.holds())
        return ExternalTaskFutures::cancelled<SessionReply>();
    // With a margin of 60 seconds, a token expiring at 12:00:00 is used as it is up to 11:58:59
    // and renewed from 11:59:00 on.
    if (m_clock.now() < session.expiresAt().addSecs(-refreshMarginSeconds))
        return ExternalTaskFutures::ready(SessionReply(session));
    // Nothing to renew with, so the broker is not asked. The error is the same as for a 401, since
    // in both cases the access token is of no use.
    if (!session.refreshToken() || session.refreshToken()->isEmpty())
        return ExternalTaskFutures::failed<SessionReply>(
            ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::unauthorized));
    const ExternalTaskOAuthBrokerClient broker(*load->transport, m_clock);
    // Capturing load keeps the transport given to the broker client alive until the answer
    // arrives.
    return broker.refresh(load->configuration, *session.refreshToken())
        .then(QtFuture::Launch::Sync,
              [this, load, session,
               guard](const ExternalTaskOAuthBrokerClient::Reply& grant) -> QFuture<SessionReply> {
                  if (!guard.holds())
                      return ExternalTaskFutures::cancelled<SessionReply>();
                  if (!grant)
                      return ExternalTaskFutures::failed<SessionReply>(grant.error());
                  std::optional<QString> refreshToken = grant->refreshToken;
                  if (session.provider() == ExternalTaskProvider::jira) {
                      // Jira's refresh tokens rotate: the old one is never kept.
                      const QString rotated =
                          ExternalTaskText::trimmed(grant->refreshToken.value_or(QString()));
                      // A Jira grant without a new refresh token is refused as a whole, even if
                      // its access token is good: saving it would leave a session that could not
                      // be renewed next time.
                      if (rotated.isEmpty())
                          return ExternalTaskFutures::failed<SessionReply>(
                              ExternalTaskTransportError::of(
                                  ExternalTaskTransportError::Kind::invalidResponse));
                      refreshToken = rotated;
                  } else if (!refreshToken) {
                      // For the other providers a grant may leave the refresh token out, and the
                      // one just used then stays in force.
                      refreshToken = session.refreshToken();
                  }
                  // The account ID and email come from the old session, because the grant is not
                  // asked for them. Whether the new token really belongs to that account is
                  // checked afterwards, when readJira or readAsana compares the identity.
                  const auto renewed = ExternalTaskOAuthSession::make(
                      session.provider(), session.remoteAccountID(), session.confirmedEmail(),
                      grant->accessToken, refreshToken, grant->expiresAt, grant->scopes);
                  if (!renewed)
                      return ExternalTaskFutures::failed<SessionReply>(
                          ExternalTaskOAuthError::unsafeScopes);
                  // The last check before the store is written, so that a session is not put back
                  // for an account that was reset or disconnected in the meantime.
                  if (!guard.holds())
                      return ExternalTaskFutures::cancelled<SessionReply>();
                  // The renewed session is handed on only after it has been saved. If saving fails
                  // the load fails too, and the new token is not used for reading.
                  return m_sessions.save(*renewed).then(
                      QtFuture::Launch::Sync,
                      [renewed,
                       guard](const ExternalTaskSessionAccess::Saved& saved) -> SessionReply {
                          if (!saved)
                              return failure(saved.error());
                          // The account may have changed while the save was running. The save is
                          // not undone here, but the session is not used.
                          if (!guard.holds())
                              return failure(ExternalTaskError::cancelled());
                          return *renewed;
                      });
              })
        .unwrap();
}

// Wraps the provider's page loader in guard checks and lets the paging walk drive it under the
// read limits. The checks sit inside the loader because the walk asks for the pages itself, and
// this is the only place where it can be stopped between two of them.
QFuture<ExternalTaskLiveSurfaceLoader::SnapshotReply>
ExternalTaskLiveSurfaceLoader::walk(ExternalTaskReadOnlyAdapter::Loader pages,
                                    const ExternalTaskConnectionIdentity& connection,
                                    const ExternalTaskAccountGuard& guard) const
{
    const ExternalTaskReadOnlyAdapter adapter(
        connection.provider,
        [pages = std::move(pages), guard](const ExternalTaskConnectionIdentity& account,
                                          const std::optional<ExternalTaskPageCursor>& cursor) {
            using Page = ExternalTaskReadOnlyAdapter::RemotePageResult;
            // Before the request, so that no further page is fetched for an account that has
            // changed since the last one.
            if (!guard.holds())
                return ExternalTaskFutures::cancelled<Page>();
            // Checked again after the answer, so that a page that arrives too late is replaced by
            // a cancelled error before the adapter sees it.
            return pages(account, cursor).then(QtFuture::Launch::Sync, [guard](const Page& page) {
                return guard.holds() ? page : Page(failure(ExternalTaskError::cancelled()));
            });
        },
        m_clock);
    return ExternalTaskPagingWalk::read(adapter, connection, m_limits, m_clock)
        .then(QtFuture::Launch::Sync, [guard](const SnapshotReply& read) {
            // Covers the time between the last page and the end of the walk, and also turns an
            // error of the walk into cancelled when the guard no longer holds.
            return guard.holds() ? read : SnapshotReply(failure(ExternalTaskError::cancelled()));
        });
}

// Makes its calls in a fixed order: the identity, then the accessible sites, then the pages. The
// sites are needed first because each page request is given them and the trusted origins are made
// from them.
QFuture<ExternalTaskLiveSurfaceLoader::SnapshotReply>
ExternalTaskLiveSurfaceLoader::readJira(const ExternalTaskOAuthSession& session,
                                        const std::shared_ptr<Load>& load,
                                        const ExternalTaskAccountGuard& guard) const
{
    const JiraReadOnlyApi api(*load->transport, m_clock, m_endpoints.jiraGateway);
    const QString token = session.accessToken();
    return api.identity(token)
        .then(QtFuture::Launch::Sync,
              [this, load, session, guard, api,
               token](const ConfirmedReply& identity) -> QFuture<SnapshotReply> {
                  if (!guard.holds())
                      return ExternalTaskFutures::cancelled<SnapshotReply>();
                  if (!identity)
                      return ExternalTaskFutures::failed<SnapshotReply>(identity.error());
                  // Compared before the sites or any task are requested, so that a token that now
                  // names another account reads nothing of that account.
                  if (auto differs = identityMismatchError(identity.value(), session))
                      return ExternalTaskFutures::failed<SnapshotReply>(*differs);
                  // Copied because the reply is only a reference for the length of this
                  // continuation, while the value is needed once the sites arrive.
                  const ExternalTaskConfirmedProviderIdentity confirmed = identity.value();
                  return api.accessibleResources(token)
                      .then(
                          QtFuture::Launch::Sync,
                          [this, load, guard, api, token, confirmed](
                              const JiraReadOnlyApi::Reply<JiraAccessibleResourceSnapshot>& sites)
                              -> QFuture<SnapshotReply> {
                              if (!guard.holds())
                                  return ExternalTaskFutures::cancelled<SnapshotReply>();
                              if (!sites)
                                  return ExternalTaskFutures::failed<SnapshotReply>(sites.error());
                              QSet<ExternalTaskTrustedWebOrigin> origins;
                              // A site whose URL gives no origin is left out without failing the
                              // read. The set may even end up empty, and the connection is still
                              // made.
                              for (const auto& site : sites->resources)
                                  if (auto origin =
                                          ExternalTaskTrustedWebOrigin::fromUrl(site.siteURL))
                                      origins.insert(*origin);
                              const auto connection = loadConnection(confirmed, origins);
                              if (!connection)
                                  return ExternalTaskFutures::failed<SnapshotReply>(
                                      ExternalTaskOAuthError::identityUnavailable);
                              const JiraAccessibleResourceSnapshot resources = sites.value();
                              // The page loader holds its own copies of the api, token and sites,
                              // and holds load for the transport, since it is called long after
                              // this continuation has returned.
                              return walk(
                                  [load, api, token,
                                   resources](const ExternalTaskConnectionIdentity& account,
                                              const std::optional<ExternalTaskPageCursor>& cursor) {
                                      return api.page(token, resources, account, cursor);
                                  },
                                  *connection, guard);
                          })
                      .unwrap();
              })
        .unwrap();
}

// Takes one call fewer than Jira: the profile answer holds both the identity to compare and the
// workspaces that the page requests need.
QFuture<ExternalTaskLiveSurfaceLoader::SnapshotReply>
ExternalTaskLiveSurfaceLoader::readAsana(const ExternalTaskOAuthSession& session,
                                         const std::shared_ptr<Load>& load,
                                         const ExternalTaskAccountGuard& guard) const
{
    const AsanaReadOnlyApi api(*load->transport, m_clock, m_endpoints.asanaHost);
    const QString token = session.accessToken();
    return api.profile(token)
        .then(QtFuture::Launch::Sync,
              [this, load, session, guard, api,
               token](const AsanaReadOnlyApi::Reply<AsanaIdentityProfile>& profile)
                  -> QFuture<SnapshotReply> {
                  if (!guard.holds())
                      return ExternalTaskFutures::cancelled<SnapshotReply>();
                  if (!profile)
                      return ExternalTaskFutures::failed<SnapshotReply>(profile.error());
                  // As for Jira, no page is requested until the token has been shown to belong to
                  // the stored account.
                  if (auto differs = identityMismatchError(profile->identity, session))
                      return ExternalTaskFutures::failed<SnapshotReply>(*differs);
                  // The single trusted origin comes from the configured endpoints and not from the
                  // provider's answer.
                  const auto origin =
                      ExternalTaskTrustedWebOrigin::fromUrl(m_endpoints.asanaWebApplication);
                  // Unlike with Jira, the origin is required: if the endpoint gives none there is
                  // no connection, and the load fails with the same identityUnavailable as for an
                  // unusable account ID or email.
                  const auto connection =
                      origin ? loadConnection(profile->identity, {*origin}) : std::nullopt;
                  if (!connection)
                      return ExternalTaskFutures::failed<SnapshotReply>(
                          ExternalTaskOAuthError::identityUnavailable);
                  // Copied out of the reply for the page loader, which outlives it.
                  const QList<AsanaWorkspace> workspaces = profile->workspaces;
                  return walk(
                      [load, api, token,
                       workspaces](const ExternalTaskConnectionIdentity& account,
                                   const std::optional<ExternalTaskPageCursor>& cursor) {
                          return api.page(token, workspaces, account, cursor);
                      },
                      *connection, guard);
              })
        .unwrap();
}
