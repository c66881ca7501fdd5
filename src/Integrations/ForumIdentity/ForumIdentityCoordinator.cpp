/*
 * Keeps the profile, message, offline flag and web availability shown to the user in step with the
 * backend and the stored identity. Refresh, sign-in, logout and deletion each take a number from
 * `advance()`, and their continuations ask `isCurrent` before they change what is shown. A web
 * sign-in is a chain of steps that share one `WebAttempt`: configuration, begin, browser, ticket,
 * exchange, commit. It also holds a snapshot of the local account, so that a reset on the way
 * stops it.
 */
#include "Integrations/ForumIdentity/ForumIdentityCoordinator.h"

#include "Integrations/Backend/ForumAPIClient.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInBegin.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInCallback.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInChallenge.h"
#include "Integrations/ForumIdentity/ForumIdentityService.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

using StatusKind = ForumIdentityStatus::Kind;

namespace {

const QString unconfirmedRevocation = QStringLiteral(
    "A sessão foi removida deste computador, mas o servidor não confirmou a revogação. Ela expirará automaticamente.");
const QString expiredBeforeDeletion = QStringLiteral(
    "A sessão expirou antes da confirmação. Entre novamente para verificar o estado da conta.");

} // namespace

// One web sign-in from its start: what it captured then and what it learnt on the way.
struct ForumIdentityCoordinator::WebAttempt {
    // The number `signInWithWeb` got from `advance()`; later steps compare it to see whether
    // another operation has taken over.
    quint64 generation = 0;
    // A reset of the local account makes the attempt stale even when the generation is unchanged,
    // so most steps test both.
    LocalAccountLifecycle::Snapshot lifecycle;
    // The forum token held before this sign-in. It is revoked only after a different one has taken
    // its place.
    std::optional<QString> previousBearer;
    // Filled in just before the begin request. Its state is checked in the begin answer and again
    // in the callback, and the whole challenge goes along with the ticket at the end.
    ForumBrowserSignInChallenge challenge;
    // Kept after the address is opened because `expiresAt` is tested again when the browser comes
    // back.
    ForumBrowserSignInBegin begin;
    // Empty until `beginWebAuthorization` succeeds, which tells `failWebSignIn` whether there is
    // an authorisation to cancel.
    std::optional<quint64> webGeneration;
};

ForumIdentityCoordinator::ForumIdentityCoordinator(ForumIdentityService& appleIdentity,
                                                   std::shared_ptr<ForumAPIClient> forumAPI,
                                                   const Platform::Clock& clock,
                                                   WebAuthorization webAuthorization,
                                                   std::function<void()> cancelWebAuthorization,
                                                   QObject* parent)
    : QObject(parent), m_appleIdentity(appleIdentity), m_forumAPI(std::move(forumAPI)),
      m_clock(clock), m_webAuthorization(std::move(webAuthorization)),
      m_cancelWebAuthorization(std::move(cancelWebAuthorization))
{
    // The handler holds the client by shared pointer and does not capture `this`, so it stays
    // usable if the service outlives this coordinator. The backend's answer is dropped; the future
    // only tells that the request ended.
    m_appleIdentity.setForumSessionRevocationHandler([api = m_forumAPI](const QString& bearer) {
        return api->logoutForumSession(bearer).then(
            QtFuture::Launch::Sync, [](const Platform::Result<void, ForumRepositoryError>&) {});
    });
}

// The value is stored before the signal goes out, so a listener reads the new one. The signal is
// sent even when the value is unchanged; the three setters below work the same way.
void ForumIdentityCoordinator::setProfile(std::optional<ForumProfile> profile)
{
    m_profile = std::move(profile);
    emit profileChanged();
}

void ForumIdentityCoordinator::setActionMessage(std::optional<QString> message)
{
    m_actionMessage = std::move(message);
    emit actionMessageChanged();
}

void ForumIdentityCoordinator::setOffline(bool offline)
{
    m_isOffline = offline;
    emit offlineChanged();
}

void ForumIdentityCoordinator::setWebSignInAvailable(bool available)
{
    m_webSignInAvailable = available;
    emit webSignInAvailableChanged();
}

void ForumIdentityCoordinator::revoke(const QString& bearer) const
{
    // Its answer changes nothing here: the session is given up either way.
    (void)m_forumAPI->logoutForumSession(bearer);
}

// Shows why an operation failed, unless a newer one has taken over. Callers may pass a stale
// generation, since it is tested here.
void ForumIdentityCoordinator::applyFailure(quint64 generation, const ForumIdentityFailure& failure)
{
    if (!isCurrent(generation))
        return;
    // A cancellation is no error to report: it clears the message and leaves the offline flag
    // alone.
    if (failure.is(ForumIdentityError::Kind::cancelled)) {
        setActionMessage(std::nullopt);
        return;
    }
    // Set in both directions, so a failure that is not about the connection also clears an earlier
    // offline state.
    setOffline(failure.isOffline());
    setActionMessage(failure.description());
}

// Handles a stored session that could not be confirmed. The profile is taken down in each case;
// what happens to the session depends on whether the backend rejected it or the check merely
// failed.
void ForumIdentityCoordinator::applySessionCheckFailure(quint64 generation,
                                                        const ForumIdentityFailure& failure)
{
    if (!isCurrent(generation))
        return;
    setProfile(std::nullopt);
    if (failure.is(ForumRepositoryError::Kind::suspended) ||
        failure.is(ForumRepositoryError::Kind::signedOut)) {
        m_appleIdentity.invalidateForumSession();
        // A signed-out session gets no message, while a suspension is explained to the user.
        if (failure.is(ForumRepositoryError::Kind::suspended))
            setActionMessage(failure.description());
        return;
    }
    // Being offline, or another error, does not prove that the session has ended, so it is not
    // invalidated on this path.
    m_appleIdentity.failWebServerValidation();
    setOffline(failure.isOffline());
    setActionMessage(failure.description());
}

// Uses the current generation without advancing it, so it does not displace an operation in
// progress. If one begins before the answer arrives, the answer is ignored.
QFuture<void> ForumIdentityCoordinator::refreshWebAvailabilityIfNeeded()
{
    if (!m_webAuthorization || m_appleIdentity.capabilityAvailable() ||
        m_appleIdentity.status().kind() == StatusKind::authorizing)
        return QtFuture::makeReadyFuture();
    // The failure can be dropped because `refreshWebAvailability` has already applied its effects.
    return refreshWebAvailability(m_generation)
        .then(QtFuture::Launch::Sync, [](const std::optional<ForumIdentityFailure>&) {});
}

// Asks the backend for its web sign-in configuration and applies it if the generation is still
// current. A failure is returned even when stale, so that the caller's chain stops.
QFuture<std::optional<ForumIdentityFailure>>
ForumIdentityCoordinator::refreshWebAvailability(quint64 generation)
{
    return m_forumAPI->appleWebSignInConfiguration().then(
        this,
        [this, generation](
            const Platform::Result<std::optional<ForumBrowserSignInConfiguration>,
                                   std::variant<ForumRepositoryError, ForumBrowserSignInError>>&
                answer) -> std::optional<ForumIdentityFailure> {
            // Success may carry no configuration, which means the backend is not ready: the
            // sign-in is then marked unavailable and no failure is returned. A stale success also
            // returns none, so callers must test the generation again.
            if (answer) {
                if (isCurrent(generation)) {
                    m_webConfiguration = answer.value();
                    setWebSignInAvailable(m_webConfiguration.has_value());
                    m_appleIdentity.configureWebAuthentication(m_webConfiguration.has_value());
                }
                return std::nullopt;
            }
            const ForumIdentityFailure failure = ForumIdentityFailure::of(answer.error());
            if (!isCurrent(generation))
                return failure;
            setProfile(std::nullopt);
            // Without a connection the last known configuration and availability are kept. Any
            // other failure withdraws both and sets no message, which is left to the caller.
            if (failure.isOffline()) {
                m_appleIdentity.failWebServerValidation();
                setOffline(true);
                setActionMessage(failure.description());
            } else {
                m_webConfiguration.reset();
                setWebSignInAvailable(false);
                m_appleIdentity.configureWebAuthentication(false);
            }
            return failure;
        });
}

// Restores the account from what is stored. The web route applies when there is no native
// capability or when the stored identity came from the web; otherwise the native credential is
// checked first and its forum session after that.
QFuture<void> ForumIdentityCoordinator::refreshCredentialState()
{
    const quint64 generation = advance();
    setActionMessage(std::nullopt);
    setOffline(false);
    if (m_webAuthorization &&
        (!m_appleIdentity.capabilityAvailable() || m_appleIdentity.hasStoredWebAuthorization()))
        return refreshWebAvailability(generation)
            .then(this,
                  [this, generation](const std::optional<ForumIdentityFailure>& failure) {
                      // A failure has already taken effect in the previous step, so the chain just
                      // ends.
                      if (failure || !isCurrent(generation))
                          return QtFuture::makeReadyFuture();
                      // This returns a future of its own; `unwrap` makes the outer one finish only
                      // when that inner one has.
                      return refreshWebCredentialState(generation);
                  })
            .unwrap();
    // The credential check of a natively stored identity; then its forum session.
    return m_appleIdentity.refreshCredentialState(m_clock.now())
        .then(this,
              [this, generation] {
                  if (!isCurrent(generation))
                      return QtFuture::makeReadyFuture();
                  // Without an authorised credential the backend is not asked for a session.
                  if (m_appleIdentity.status().kind() != StatusKind::authorized) {
                      setProfile(std::nullopt);
                      return QtFuture::makeReadyFuture();
                  }
                  return m_forumAPI->currentSession().then(
                      this,
                      [this, generation](
                          const Platform::Result<ForumSession, ForumRepositoryError>& session) {
                          if (!isCurrent(generation))
                              return;
                          if (session) {
                              setProfile(session.value().profile);
                              return;
                          }
                          const ForumIdentityFailure failure(session.error());
                          // Offline only sets the flag here, and a profile already shown stays.
                          // The web route removes it in the same case.
                          if (failure.is(ForumRepositoryError::Kind::offline))
                              setOffline(true);
                          else if (failure.is(ForumRepositoryError::Kind::suspended) ||
                                   failure.is(ForumRepositoryError::Kind::signedOut))
                              applySessionCheckFailure(generation, failure);
                          else
                              setActionMessage(failure.description());
                      });
              })
        .unwrap();
}

// Confirms a stored web session in two steps: the backend validates the token and profile id, then
// the identity service confirms the stored state. The profile is shown only after both.
QFuture<void> ForumIdentityCoordinator::refreshWebCredentialState(quint64 generation)
{
    // Taken before the request, so a reset that begins while it runs is noticed when the answer
    // arrives.
    const LocalAccountLifecycle::Snapshot lifecycle = LocalAccountLifecycle::snapshot();
    if (!m_webSignInAvailable) {
        setProfile(std::nullopt);
        return QtFuture::makeReadyFuture();
    }
    const auto stored = m_appleIdentity.webAuthorizationForServerValidation(m_clock.now());
    if (!stored) {
        applySessionCheckFailure(generation, ForumIdentityFailure::of(stored.error()));
        return QtFuture::makeReadyFuture();
    }
    // Nothing stored, or an identity without a forum session, is a plain signed-out state and gets
    // no message.
    if (!stored.value() || !stored.value()->forumSession) {
        setProfile(std::nullopt);
        return QtFuture::makeReadyFuture();
    }
    // Copied because the continuation runs after `stored` is gone, and the confirmation must
    // receive the very state that the backend validated.
    const StoredForumIdentityState state = *stored.value();
    return m_forumAPI
        ->validateRestoredAppleWebSession(state.forumSession->token, state.forumSession->profileID)
        .then(this, [this, generation, lifecycle,
                     state](const Platform::Result<ForumSession, ForumRepositoryError>& session) {
            // `applySessionCheckFailure` tests the generation itself, so a failure can be passed
            // on ahead of the test below.
            if (!session) {
                applySessionCheckFailure(generation, session.error());
                return;
            }
            if (!isCurrent(generation) || !LocalAccountLifecycle::isCurrent(lifecycle))
                return;
            if (auto confirmed = m_appleIdentity.confirmRestoredWebAuthorization(state, lifecycle,
                                                                                 m_clock.now());
                !confirmed) {
                applySessionCheckFailure(generation, ForumIdentityFailure::of(confirmed.error()));
                return;
            }
            setProfile(session.value().profile);
        });
}

QFuture<void> ForumIdentityCoordinator::signIn()
{
    if (m_webAuthorization)
        return signInWithWeb();
    // No native Sign in with Apple exists on this desktop.
    const quint64 generation = advance();
    // The generation was advanced first, so the failure passes the test in `applyFailure` and an
    // operation still under way no longer changes what is shown.
    applyFailure(generation,
                 ForumIdentityError::of(ForumIdentityError::Kind::capabilityUnavailable));
    return QtFuture::makeReadyFuture();
}

// Starts a web sign-in by recording what it must be measured against later and fetching the
// configuration. The attempt is held by shared pointer because each continuation in the chain
// needs it after this call has returned.
QFuture<void> ForumIdentityCoordinator::signInWithWeb()
{
    auto attempt = std::make_shared<WebAttempt>();
    attempt->lifecycle = LocalAccountLifecycle::snapshot();
    attempt->generation = advance();
    setActionMessage(std::nullopt);
    setOffline(false);
    // Read now, because the new session will replace it in the store before the old one is
    // revoked.
    attempt->previousBearer = m_appleIdentity.forumSessionToken(m_clock.now());
    // The configuration is fetched again for each sign-in, so the begin answer is not judged by
    // one read long ago.
    return refreshWebAvailability(attempt->generation)
        .then(this,
              [this, attempt](const std::optional<ForumIdentityFailure>& failure) {
                  if (failure) {
                      // `refreshWebAvailability` sets a message only when offline; this call also
                      // explains the other failures to the user.
                      applyFailure(attempt->generation, *failure);
                      return QtFuture::makeReadyFuture();
                  }
                  if (!isCurrent(attempt->generation) ||
                      !LocalAccountLifecycle::isCurrent(attempt->lifecycle))
                      return QtFuture::makeReadyFuture();
                  return continueWebSignIn(attempt);
              })
        .unwrap();
}

// Takes the attempt from the configuration to the browser's answer. The order matters: the
// backend's address is validated before the identity service opens an authorisation, and that
// comes before the browser, so a bad address leaves nothing to undo.
QFuture<void> ForumIdentityCoordinator::continueWebSignIn(std::shared_ptr<WebAttempt> attempt)
{
    // The fetch before this can succeed without a configuration, so its absence is reported here
    // as `notReady`.
    if (!m_webConfiguration || !m_webAuthorization) {
        applyFailure(attempt->generation, ForumBrowserSignInError::notReady);
        return QtFuture::makeReadyFuture();
    }
    attempt->challenge = ForumBrowserSignInChallenge::generate();
    // A refresh may change the member while the request runs; the answer must be checked against
    // the configuration it was begun with.
    const ForumBrowserSignInConfiguration configuration = *m_webConfiguration;
    return m_forumAPI->beginAppleWebSignIn(attempt->challenge)
        .then(this,
              [this, attempt, configuration](
                  const Platform::Result<ForumBrowserSignInBegin, ForumRepositoryError>& begun) {
                  if (!begun) {
                      applyFailure(attempt->generation, begun.error());
                      return QtFuture::makeReadyFuture();
                  }
                  if (!isCurrent(attempt->generation) ||
                      !LocalAccountLifecycle::isCurrent(attempt->lifecycle))
                      return QtFuture::makeReadyFuture();
                  attempt->begin = begun.value();
                  const auto url =
                      attempt->begin.validated(configuration, attempt->challenge, m_clock.now());
                  if (!url) {
                      applyFailure(attempt->generation, url.error());
                      return QtFuture::makeReadyFuture();
                  }
                  // From here on an authorisation is open in the identity service. Later failures
                  // therefore go through `failWebSignIn`, which cancels it, and not straight to
                  // `applyFailure`.
                  const auto web = m_appleIdentity.beginWebAuthorization(attempt->lifecycle);
                  if (!web) {
                      applyFailure(attempt->generation, ForumIdentityFailure::of(web.error()));
                      return QtFuture::makeReadyFuture();
                  }
                  attempt->webGeneration = web.value();
                  return m_webAuthorization(url.value())
                      .then(
                          this,
                          [this, attempt](const ForumBrowserSignInPresenter::Presented& presented) {
                              if (!isCurrent(attempt->generation) ||
                                  !LocalAccountLifecycle::isCurrent(attempt->lifecycle))
                                  return QtFuture::makeReadyFuture();
                              if (!presented) {
                                  failWebSignIn(attempt, presented.error());
                                  return QtFuture::makeReadyFuture();
                              }
                              // The presenter waits up to 600 s, but `validated` allows the
                              // attempt at most 420 s. A callback after 500 s thus gets through
                              // the presenter and is stopped here, before its ticket is spent on a
                              // request.
                              if (!(attempt->begin.expiresAt > m_clock.now())) {
                                  failWebSignIn(attempt,
                                                ForumIdentityError::of(
                                                    ForumIdentityError::Kind::expiredChallenge));
                                  return QtFuture::makeReadyFuture();
                              }
                              return completeWebSignIn(attempt, presented.value());
                          })
                      .unwrap();
              })
        .unwrap();
}

// Trades the ticket in the callback for a forum session and commits it. Once the backend has
// answered with a session, each path that does not keep it must revoke it.
QFuture<void> ForumIdentityCoordinator::completeWebSignIn(std::shared_ptr<WebAttempt> attempt,
                                                          const QUrl& callback)
{
    const auto ticket = ForumBrowserSignInCallback::ticket(callback, attempt->challenge.state);
    if (!ticket) {
        failWebSignIn(attempt, ForumIdentityFailure::of(ticket.error()));
        return QtFuture::makeReadyFuture();
    }
    return m_forumAPI->completeAppleWebSignIn(ticket.value(), attempt->challenge)
        .then(this, [this, attempt](const Platform::Result<ForumBrowserSignInExchange,
                                                           ForumRepositoryError>& exchanged) {
            if (!exchanged) {
                failWebSignIn(attempt, exchanged.error());
                return;
            }
            const ForumBrowserSignInExchange& exchange = exchanged.value();
            // The backend has already opened the session, but the attempt was overtaken or the
            // local account reset. Nothing will store the token, so it is given back at once.
            if (!isCurrent(attempt->generation) ||
                !LocalAccountLifecycle::isCurrent(attempt->lifecycle)) {
                revoke(exchange.sessionToken);
                return;
            }
            // `webGeneration` can be dereferenced because the only path to this point set it
            // before the browser was opened.
            if (auto committed = m_appleIdentity.completeVerifiedWebAuthorization(
                    exchange, *attempt->webGeneration, attempt->lifecycle, m_clock.now());
                !committed) {
                // The session could not be committed; left alone, it would stay valid at the
                // backend with nobody holding its token.
                revoke(exchange.sessionToken);
                failWebSignIn(attempt, ForumIdentityFailure::of(committed.error()));
                return;
            }
            setProfile(exchange.profile);
            // The old session goes last, so a sign-in that fails on the way does not cost the user
            // the one they had. The comparison matters if the backend returns the same token:
            // revoking it would end the session just stored.
            if (attempt->previousBearer && *attempt->previousBearer != exchange.sessionToken)
                revoke(*attempt->previousBearer);
        });
}

// Ends an attempt that may have an open authorisation: cancels it by its own number, then shows
// the failure. A stale attempt does neither, as the state now belongs to a newer operation.
void ForumIdentityCoordinator::failWebSignIn(const std::shared_ptr<WebAttempt>& attempt,
                                             const ForumIdentityFailure& failure)
{
    if (!isCurrent(attempt->generation))
        return;
    if (attempt->webGeneration)
        m_appleIdentity.cancelWebAuthorization(*attempt->webGeneration);
    applyFailure(attempt->generation, failure);
}

// Signs out in two halves: the screen is cleared at once, then the bearer is revoked and the
// stored state finished. A failed revocation does not stop the local half; it only adds a message.
QFuture<void> ForumIdentityCoordinator::logout()
{
    // Advanced before the browser step is cancelled, so the sign-in that this interrupts is
    // already stale and cannot put its own result over the logout's.
    const quint64 generation = advance();
    if (m_cancelWebAuthorization)
        m_cancelWebAuthorization();
    setActionMessage(std::nullopt);
    setOffline(false);
    setProfile(std::nullopt);
    // The bearer is revoked before the stored state goes: deleted first, nothing would be left
    // to revoke it with.
    const ForumIdentityLogoutPreparation preparation =
        m_appleIdentity.prepareForumLogout(m_clock.now());
    // Without a bearer there is nothing to revoke, so the local half is finished as if the
    // revocation had succeeded.
    if (!preparation.bearer) {
        const std::optional<QString> failure = m_appleIdentity.finishForumLogout(true);
        if (isCurrent(generation))
            setActionMessage(failure);
        return QtFuture::makeReadyFuture();
    }
    return m_forumAPI->logoutForumSession(*preparation.bearer)
        .then(this, [this,
                     generation](const Platform::Result<void, ForumRepositoryError>& revoked) {
            const std::optional<QString> failure = m_appleIdentity.finishForumLogout(revoked.ok());
            if (!isCurrent(generation))
                return;
            // The local failure and the missing confirmation can occur together; both then appear
            // in one message, separated by a space. With neither, the message is cleared.
            QStringList parts;
            if (failure)
                parts.append(*failure);
            if (!revoked)
                parts.append(unconfirmedRevocation);
            setActionMessage(parts.isEmpty() ? std::nullopt
                                             : std::optional(parts.join(QLatin1Char(' '))));
        });
}

// Deletes the account at the backend and clears the local session if that succeeds. The outcome is
// returned even when a newer operation has begun; only the stored session and what is shown depend
// on the generation.
QFuture<AccountDeletionOutcome> ForumIdentityCoordinator::deleteForumAccount()
{
    const quint64 generation = advance();
    setActionMessage(std::nullopt);
    setOffline(false);
    // A default outcome is `noActiveSession`, so without a token the caller learns that no request
    // was made.
    if (!m_appleIdentity.forumSessionToken(m_clock.now()))
        return QtFuture::makeReadyFuture(AccountDeletionOutcome());
    return m_forumAPI->deleteForumAccount().then(
        this, [this, generation](
                  const Platform::Result<AccountDeletionResult, ForumRepositoryError>& deleted) {
            if (deleted) {
                if (isCurrent(generation)) {
                    // The account is gone with its sessions: nothing is left to revoke.
                    (void)m_appleIdentity.prepareForumLogout(m_clock.now());
                    (void)m_appleIdentity.finishForumLogout(true);
                    setProfile(std::nullopt);
                }
                return AccountDeletionOutcome::deleted(deleted.value().appleGrant);
            }
            const ForumIdentityFailure failure(deleted.error());
            // The session ended before a deletion was confirmed, so the state of the account is
            // unknown. The text asks the user to sign in again to find out, and the dead session
            // is dropped.
            if (failure.is(ForumRepositoryError::Kind::signedOut)) {
                if (isCurrent(generation)) {
                    setProfile(std::nullopt);
                    m_appleIdentity.invalidateForumSession();
                    setActionMessage(expiredBeforeDeletion);
                }
                return AccountDeletionOutcome::failed(expiredBeforeDeletion);
            }
            // Other failures leave the session and the profile in place, so the user can try
            // again.
            if (isCurrent(generation)) {
                setOffline(failure.isOffline());
                setActionMessage(failure.description());
            }
            return AccountDeletionOutcome::failed(failure.description());
        });
}

#include "moc_ForumIdentityCoordinator.cpp"
