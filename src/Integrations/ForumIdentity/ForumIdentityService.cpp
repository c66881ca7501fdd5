/*
 * Keeps one stored Apple identity with its optional forum session and publishes a status derived
 * from them. A web sign-in goes from beginWebAuthorization to completeVerifiedWebAuthorization or
 * cancelWebAuthorization, tied together by a generation number. A restored one goes from
 * webAuthorizationForServerValidation to confirmRestoredWebAuthorization or
 * failWebServerValidation, and a sign-out from prepareForumLogout to finishForumLogout. The cached
 * state and the confirmed subject let tokens be served between checks. Mutations advance a
 * revision, so a credential check still in flight drops its answer instead of overwriting newer
 * state.
 */
#include "Integrations/ForumIdentity/ForumIdentityService.h"

#include "Integrations/ForumIdentity/ForumIdentityStoring.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

using StatusKind = ForumIdentityStatus::Kind;
using Done = ForumIdentityService::Done;

// The same wording as the capabilityUnavailable text in ForumIdentityError; change both to keep
// them alike.
const QString ForumIdentityService::unavailableText = QStringLiteral(
    "O login com a Apple neste computador depende de um fluxo web que ainda não está configurado. Seus dados locais continuam disponíveis.");

namespace {

ForumBrowserSignInFailure identityError(ForumIdentityError::Kind kind)
{
    return ForumIdentityError::of(kind);
}

QString networkText()
{
    return ForumIdentityError::of(ForumIdentityError::Kind::network).errorDescription();
}

// The texts a sign-out reports of its own troubles on this computer.
const QString logoutReadFailure =
    QStringLiteral("Não foi possível ler a sessão guardada neste computador.");
const QString logoutRemoveFailure = QStringLiteral(
    "Não foi possível remover a sessão guardada neste computador; ela será apagada na próxima abertura do app.");

} // namespace

ForumIdentityService::ForumIdentityService(
    std::unique_ptr<ForumIdentityStoring> store,
    std::unique_ptr<ForumIdentityCredentialStateProviding> credentialStateProvider,
    bool capabilityAvailable, const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_store(std::move(store)),
      m_credentialStateProvider(std::move(credentialStateProvider)),
      m_capabilityAvailable(capabilityAvailable), m_clock(clock),
      m_status(ForumIdentityStatus::unavailable(unavailableText))
{
    // Without the capability the store is not read here, and the status stays unavailable until
    // configureWebAuthentication reports that the web flow is available.
    if (!m_capabilityAvailable)
        return;
    // A stored identity starts as checking, not authorized, because nothing has confirmed it in
    // this run yet. An empty store means signed out, and an unreadable one means failed.
    const auto loaded = m_store->loadState();
    m_status = !loaded           ? ForumIdentityStatus::failed(loaded.error().errorDescription())
               : !loaded.value() ? ForumIdentityStatus::of(StatusKind::signedOut)
                                 : ForumIdentityStatus::of(StatusKind::checking);
}

// Defined here because destroying the unique_ptr members needs their complete types.
ForumIdentityService::~ForumIdentityService() = default;

void ForumIdentityService::setStatus(ForumIdentityStatus status)
{
    // An equal status is dropped, so listeners hear only real changes. The new value is in place
    // before the signal, so a slot that reads the status sees it.
    if (status == m_status)
        return;
    m_status = std::move(status);
    emit statusChanged();
}

// Clears the cache and the confirmed subject, so a caller that has new values for them must assign
// them after this call. Advancing the two counters makes any credential check begun earlier fail
// its stillCurrent test.
void ForumIdentityService::markStateMutation()
{
    ++m_stateRevision;
    ++m_refreshGeneration;
    m_cachedAuthorizationState.reset();
    m_confirmedCredentialSubject.reset();
}

// Ends the attempt without touching the status, which the caller must settle. The extra step of
// the counter retires the old number: if attempt 4 is cancelled the counter becomes 5, and the
// next attempt gets 6.
void ForumIdentityService::cancelActiveAuthorization()
{
    ++m_authorizationGeneration;
    m_activeAuthorizationGeneration.reset();
    m_activeLifecycle.reset();
    m_statusBeforeAuthorization.reset();
}

bool ForumIdentityService::isCurrent(const LocalAccountLifecycle::Snapshot& lifecycle) const
{
    return LocalAccountLifecycle::isCurrent(lifecycle);
}

bool ForumIdentityService::hasStoredWebAuthorization() const
{
    // A store that cannot be read answers false, just like an empty one.
    const auto loaded = m_store->loadState();
    return loaded && loaded.value() &&
           loaded.value()->method == ForumIdentityAuthorizationMethod::web;
}

// While a check runs or after one has failed, the subject confirmed earlier still counts, so a
// brief network failure does not take away a working session. In the remaining states, such as
// authorizing or awaiting validation, there is no subject and therefore no token.
std::optional<QString> ForumIdentityService::subject() const
{
    if (m_status.kind() == StatusKind::authorized)
        return m_status.identity()->userIdentifier;
    if (m_status.kind() == StatusKind::checking || m_status.kind() == StatusKind::failed)
        return m_confirmedCredentialSubject;
    return std::nullopt;
}

std::optional<QString> ForumIdentityService::usableToken(const StoredForumIdentityState& state,
                                                         const QDateTime& now) const
{
    if (state.forumSession && state.forumSession->isUsable(state.identity, now))
        return state.forumSession->token;
    return std::nullopt;
}

// Finds a state with a usable token for the current subject, without changing the status. The
// cached copy is tested against the given time on each call, so a session that expired in memory
// is not returned; the store is then consulted and refills the cache only if it holds the same
// subject with a usable token.
std::optional<StoredForumIdentityState>
ForumIdentityService::usableSessionState(const QDateTime& now)
{
    const std::optional<QString> who = subject();
    if (!who)
        return std::nullopt;
    if (m_cachedAuthorizationState && m_cachedAuthorizationState->identity.userIdentifier == *who &&
        usableToken(*m_cachedAuthorizationState, now))
        return m_cachedAuthorizationState;
    const auto loaded = m_store->loadState();
    if (!loaded || !loaded.value() || loaded.value()->identity.userIdentifier != *who ||
        !usableToken(*loaded.value(), now))
        return std::nullopt;
    m_cachedAuthorizationState = loaded.value();
    return m_cachedAuthorizationState;
}

bool ForumIdentityService::hasUsableForumSession() const
{
    // The cast lets this const query share the lookup, which may refill the cache; the published
    // status stays as it was.
    return const_cast<ForumIdentityService*>(this)->usableSessionState(m_clock.now()).has_value();
}

// More than a getter: when a subject is known but has no usable session, the call also removes the
// stored session and moves the status on. With no subject it returns before touching the store.
std::optional<QString> ForumIdentityService::forumSessionToken(const QDateTime& now)
{
    if (!subject())
        return std::nullopt;
    if (const auto state = usableSessionState(now))
        return state->forumSession->token;
    const auto loaded = m_store->loadState();
    if (!loaded || !loaded.value()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(loaded ? ForumIdentityStatus::of(StatusKind::signedOut)
                         : ForumIdentityStatus::failed(loaded.error().errorDescription()));
        return std::nullopt;
    }
    StoredForumIdentityState stored = *loaded.value();
    // Runs even when there is no session to remove, because it drops the confirmed subject.
    // Otherwise a failed save would set the status to failed with that subject still counted as
    // confirmed.
    markStateMutation();
    if (stored.forumSession) {
        stored.forumSession.reset();
        if (auto saved = m_store->saveState(stored); !saved) {
            setStatus(ForumIdentityStatus::failed(saved.error().errorDescription()));
            return std::nullopt;
        }
    }
    setStatus(ForumIdentityStatus::awaitingServerValidation(stored.identity));
    return std::nullopt;
}

ForumIdentityStatus ForumIdentityService::signedOutOrUnavailable() const
{
    return m_capabilityAvailable || m_webAuthenticationAvailable
               ? ForumIdentityStatus::of(StatusKind::signedOut)
               : ForumIdentityStatus::unavailable(unavailableText);
}

// Without the native capability, the web flow alone decides between unavailable and the working
// states. With it, only a stored web sign-in is affected when the web flow goes away.
void ForumIdentityService::configureWebAuthentication(bool available)
{
    m_webAuthenticationAvailable = available;
    if (!m_capabilityAvailable) {
        if (available) {
            // Only the unavailable status is lifted, so repeating the call does not disturb an
            // authorization in progress or an identity already confirmed.
            if (m_status.kind() == StatusKind::unavailable)
                setStatus(hasStoredWebAuthorization()
                              ? ForumIdentityStatus::of(StatusKind::checking)
                              : ForumIdentityStatus::of(StatusKind::signedOut));
            return;
        }
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(ForumIdentityStatus::unavailable(unavailableText));
        return;
    }
    // A stored web sign-in can be confirmed only through the web flow, so its cached proof is
    // dropped and the status says why. The stored state itself is kept.
    if (!available && hasStoredWebAuthorization()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(ForumIdentityStatus::failed(
            ForumBrowserSignInErrors::errorDescription(ForumBrowserSignInError::notReady)));
    }
}

// Opens the single authorization slot and returns its number, which the caller must pass back to
// complete or cancel. Refusals leave the status and any running attempt untouched.
Platform::Result<quint64, ForumBrowserSignInFailure>
ForumIdentityService::beginWebAuthorization(const LocalAccountLifecycle::Snapshot& lifecycle)
{
    if (!m_webAuthenticationAvailable)
        return Platform::failure(ForumBrowserSignInFailure(ForumBrowserSignInError::notReady));
    if (!isCurrent(lifecycle))
        return Platform::failure(identityError(ForumIdentityError::Kind::cancelled));
    if (m_activeAuthorizationGeneration)
        return Platform::failure(identityError(ForumIdentityError::Kind::authorizationInProgress));
    // Saved before the status becomes authorizing, so that a cancellation can put it back.
    m_statusBeforeAuthorization = m_status;
    m_activeAuthorizationGeneration = ++m_authorizationGeneration;
    m_activeLifecycle = lifecycle;
    setStatus(ForumIdentityStatus::of(StatusKind::authorizing));
    return *m_activeAuthorizationGeneration;
}

void ForumIdentityService::cancelWebAuthorization(quint64 generation)
{
    // A late cancellation must not end a newer attempt: if attempt 3 was replaced by attempt 5,
    // cancelling 3 does nothing.
    if (m_activeAuthorizationGeneration != generation)
        return;
    // Copied first, because cancelActiveAuthorization clears the saved status.
    const std::optional<ForumIdentityStatus> before = m_statusBeforeAuthorization;
    cancelActiveAuthorization();
    setStatus(before.value_or(ForumIdentityStatus::of(StatusKind::signedOut)));
}

// Turns a verified exchange into the stored and confirmed state. A failure before the attempt is
// closed leaves it active, so cancelWebAuthorization with the same generation can still restore
// the earlier status.
Done ForumIdentityService::completeVerifiedWebAuthorization(
    const ForumBrowserSignInExchange& exchange, quint64 generation,
    const LocalAccountLifecycle::Snapshot& lifecycle, const QDateTime& now)
{
    if (!m_webAuthenticationAvailable || m_activeAuthorizationGeneration != generation ||
        !isCurrent(lifecycle))
        return Platform::failure(identityError(ForumIdentityError::Kind::cancelled));
    if (auto valid = exchange.validate(now); !valid)
        return Platform::failure(ForumBrowserSignInFailure(valid.error()));
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(ForumBrowserSignInFailure(loaded.error()));
    // Only an earlier record of the same user is carried over. If that user first authorized on
    // Monday and returns on Friday, authorizedAt stays Monday and lastValidatedAt becomes Friday;
    // for a different user both are Friday and the email is empty.
    std::optional<StoredForumIdentity> prior;
    if (loaded.value() &&
        loaded.value()->identity.userIdentifier == exchange.identity.userIdentifier)
        prior = loaded.value()->identity;
    StoredForumIdentity identity;
    identity.userIdentifier = exchange.identity.userIdentifier;
    identity.displayName = exchange.identity.displayName.value_or(exchange.profile.displayName);
    identity.email = prior ? prior->email : std::nullopt;
    identity.usesPrivateRelay = exchange.identity.usesPrivateRelay;
    identity.authorizedAt = prior ? prior->authorizedAt : now;
    identity.lastValidatedAt = now;
    StoredForumIdentityState state{identity,
                                   StoredForumSession{exchange.sessionToken,
                                                      identity.userIdentifier, exchange.profile.id,
                                                      exchange.expiresAt},
                                   ForumIdentityAuthorizationMethod::web};
    // The attempt is closed and the old proof dropped before the write, so a failed save leaves no
    // subject confirmed. The new subject and cache are assigned only after it succeeds.
    cancelActiveAuthorization();
    markStateMutation();
    if (auto saved = m_store->saveState(state); !saved) {
        // The attempt is over; left "authorizing" it would never end.
        setStatus(ForumIdentityStatus::failed(saved.error().errorDescription()));
        return Platform::failure(ForumBrowserSignInFailure(saved.error()));
    }
    m_confirmedCredentialSubject = identity.userIdentifier;
    m_cachedAuthorizationState = state;
    m_lastCheckWasIndeterminate = false;
    setStatus(ForumIdentityStatus::authorized(identity));
    return {};
}

// Hands out the stored web sign-in for the backend to check. A success without a value means there
// is nothing to check; a failure means the question could not be answered.
Platform::Result<std::optional<StoredForumIdentityState>, ForumBrowserSignInFailure>
ForumIdentityService::webAuthorizationForServerValidation(const QDateTime& now)
{
    using Answer = std::optional<StoredForumIdentityState>;
    if (!m_webAuthenticationAvailable)
        return Platform::failure(ForumBrowserSignInFailure(ForumBrowserSignInError::notReady));
    if (m_activeAuthorizationGeneration)
        return Platform::failure(identityError(ForumIdentityError::Kind::authorizationInProgress));
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(ForumBrowserSignInFailure(loaded.error()));
    if (!loaded.value() || loaded.value()->method != ForumIdentityAuthorizationMethod::web) {
        setStatus(ForumIdentityStatus::of(StatusKind::signedOut));
        return Answer();
    }
    // The status stays at checking until the caller reports back through
    // confirmRestoredWebAuthorization or failWebServerValidation.
    if (usableToken(*loaded.value(), now)) {
        setStatus(ForumIdentityStatus::of(StatusKind::checking));
        return loaded.value();
    }
    // The identity outlives its session: only the session is removed, and the caller gets an empty
    // answer.
    invalidateForumSession();
    return Answer();
}

Done ForumIdentityService::commitConfirmedState(const StoredForumIdentityState& state)
{
    // Comes before the assignments below, since it would erase them. If the save fails, the
    // earlier confirmation is gone as well.
    markStateMutation();
    if (auto saved = m_store->saveState(state); !saved)
        return Platform::failure(ForumBrowserSignInFailure(saved.error()));
    m_confirmedCredentialSubject = state.identity.userIdentifier;
    m_cachedAuthorizationState = state;
    m_lastCheckWasIndeterminate = false;
    setStatus(ForumIdentityStatus::authorized(state.identity));
    return {};
}

// The second half of restoring a web sign-in, called with the state that was handed out for
// checking. Nothing is written unless that state is still the one in the store.
Done ForumIdentityService::confirmRestoredWebAuthorization(
    const StoredForumIdentityState& state, const LocalAccountLifecycle::Snapshot& lifecycle,
    const QDateTime& now)
{
    const auto invalid =
        Platform::failure(identityError(ForumIdentityError::Kind::invalidForumSession));
    if (!m_webAuthenticationAvailable || state.method != ForumIdentityAuthorizationMethod::web ||
        !isCurrent(lifecycle))
        return invalid;
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(ForumBrowserSignInFailure(loaded.error()));
    // The store may have changed while the backend was answering, for example through a sign-out
    // or another sign-in, and the session may have expired meanwhile. Either way the confirmation
    // no longer applies.
    if (!loaded.value() || !(*loaded.value() == state) || !usableToken(state, now))
        return invalid;
    StoredForumIdentityState confirmed = state;
    confirmed.identity.lastValidatedAt = now;
    return commitConfirmedState(confirmed);
}

// Keeps the stored session so that a later validation can try again. Unlike indeterminate, it also
// forgets the confirmed subject, so no token is served under the failed status.
void ForumIdentityService::failWebServerValidation()
{
    m_cachedAuthorizationState.reset();
    m_confirmedCredentialSubject.reset();
    m_lastCheckWasIndeterminate = true;
    setStatus(ForumIdentityStatus::failed(networkText()));
}

// Removes the session but keeps the identity, which then awaits server validation. Any
// authorization in progress is ended first, and this function sets the status that replaces it.
void ForumIdentityService::invalidateForumSession()
{
    cancelActiveAuthorization();
    const auto loaded = m_store->loadState();
    if (!loaded) {
        setStatus(ForumIdentityStatus::failed(loaded.error().errorDescription()));
        return;
    }
    if (!loaded.value()) {
        setStatus(signedOutOrUnavailable());
        return;
    }
    StoredForumIdentityState kept = *loaded.value();
    kept.forumSession.reset();
    markStateMutation();
    if (auto saved = m_store->saveState(kept); !saved)
        setStatus(ForumIdentityStatus::failed(saved.error().errorDescription()));
    else
        setStatus(ForumIdentityStatus::awaitingServerValidation(kept.identity));
}

// First half of a sign-out: takes the bearer while it can still be read, marks the sign-out as
// pending and shows the signed-out status without waiting for the backend. finishForumLogout must
// follow to delete the stored data.
ForumIdentityLogoutPreparation ForumIdentityService::prepareForumLogout(const QDateTime& now)
{
    cancelActiveAuthorization();
    // Starts a fresh list, so troubles left by a sign-out that was never finished are not reported
    // again.
    m_logoutFailures.clear();
    ForumIdentityLogoutPreparation preparation;
    const auto loaded = m_store->loadState();
    // An unreadable store does not stop the sign-out; it only means there is no bearer to revoke.
    if (!loaded)
        m_logoutFailures.append(logoutReadFailure);
    else if (loaded.value())
        preparation.bearer = usableToken(*loaded.value(), now);
    markStateMutation();
    // Even a tombstone that could not be written leaves the deletion to finish the sign-out.
    (void)m_store->markLogoutPending();
    if (!m_logoutFailures.isEmpty())
        preparation.failureMessage = m_logoutFailures.join(QLatin1Char(' '));
    setStatus(signedOutOrUnavailable());
    return preparation;
}

// Second half of a sign-out. Without a confirmed revocation the tombstone is kept while the
// sign-out finishes. On success the status stays as prepareForumLogout set it.
std::optional<QString> ForumIdentityService::finishForumLogout(bool revocationConfirmed)
{
    markStateMutation();
    const auto finished =
        m_store->finishLogout(revocationConfirmed ? ForumIdentityStoring::Tombstone::remove
                                                  : ForumIdentityStoring::Tombstone::keep);
    if (!finished)
        m_logoutFailures.append(logoutRemoveFailure);
    // Takes the messages and empties the list, so a second call does not repeat them. If both the
    // read and the removal failed, the two sentences are joined by one space.
    const QStringList failures = std::exchange(m_logoutFailures, {});
    if (failures.isEmpty())
        return std::nullopt;
    setStatus(ForumIdentityStatus::failed(failures.join(QLatin1Char(' '))));
    return failures.join(QLatin1Char(' '));
}

// Records a check that gave no verdict. The cache and the confirmed subject are left alone, so a
// session confirmed before can still be used despite the failed status.
void ForumIdentityService::indeterminate()
{
    m_lastCheckWasIndeterminate = true;
    setStatus(ForumIdentityStatus::failed(networkText()));
}

QFuture<void> ForumIdentityService::handOver(const std::optional<QString>& token)
{
    // With nothing to revoke, or nobody to do it, the result is an already finished future that
    // callers can return as it is.
    if (!token || !m_revocationHandler)
        return QtFuture::makeReadyFuture();
    // A handler that fails changes nothing here: the local state is settled already.
    return m_revocationHandler(*token);
}

// Erases the whole stored state after Apple rejects the credential, then passes any usable token
// on for revocation. The token is handed over even if the erasure fails.
QFuture<void> ForumIdentityService::invalidateCredential(
    StatusKind kind, std::optional<StoredForumIdentityState> knownState, const QDateTime& now)
{
    cancelActiveAuthorization();
    markStateMutation();
    if (!knownState) {
        const auto loaded = m_store->loadState();
        if (loaded)
            knownState = loaded.value();
    }
    // Must be worked out before clearState, after which the store may no longer hold the token.
    const std::optional<QString> token = knownState ? usableToken(*knownState, now) : std::nullopt;
    const auto cleared = m_store->clearState();
    setStatus(cleared ? ForumIdentityStatus::of(kind)
                      : ForumIdentityStatus::failed(cleared.error().errorDescription()));
    return handOver(token);
}

// For a transferred credential only the session goes and the identity is kept, whereas a revoked
// or missing credential clears everything.
QFuture<void> ForumIdentityService::dropForumSession(const StoredForumIdentityState& state,
                                                     const QDateTime& now)
{
    cancelActiveAuthorization();
    markStateMutation();
    const std::optional<QString> token = usableToken(state, now);
    StoredForumIdentityState kept = state;
    kept.forumSession.reset();
    const auto saved = m_store->saveState(kept);
    setStatus(saved ? ForumIdentityStatus::of(StatusKind::transferred)
                    : ForumIdentityStatus::failed(saved.error().errorDescription()));
    return handOver(token);
}

// Asks Apple about a stored credential that did not come from the web flow and applies the verdict
// if nothing has changed meanwhile. The returned future also waits for a revocation that the
// verdict sets off.
QFuture<void> ForumIdentityService::refreshCredentialState(const QDateTime& now)
{
    // Web sign-ins are confirmed through the backend instead, so their status is left alone here.
    if (hasStoredWebAuthorization())
        return QtFuture::makeReadyFuture();
    if (!m_capabilityAvailable) {
        setStatus(ForumIdentityStatus::unavailable(unavailableText));
        return QtFuture::makeReadyFuture();
    }
    // A check now would replace the authorizing status of the running attempt.
    if (m_activeAuthorizationGeneration)
        return QtFuture::makeReadyFuture();
    m_lastCheckWasIndeterminate = false;
    // Both numbers are remembered for the answer. Starting from refresh 7 and revision 3, a newer
    // refresh makes them 8 and 3, and a mutation makes them 8 and 4; in both cases the older
    // answer is dropped.
    const quint64 refresh = ++m_refreshGeneration;
    const quint64 revision = m_stateRevision;
    const auto first = m_store->loadState();
    if (!first) {
        setStatus(ForumIdentityStatus::failed(first.error().errorDescription()));
        return QtFuture::makeReadyFuture();
    }
    if (!first.value()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(ForumIdentityStatus::of(StatusKind::signedOut));
        return QtFuture::makeReadyFuture();
    }
    const StoredForumIdentityState read = *first.value();
    setStatus(ForumIdentityStatus::of(StatusKind::checking));
    const auto stillCurrent = [this, refresh, revision] {
        return m_refreshGeneration == refresh && m_stateRevision == revision;
    };
    // Passing this as context runs the continuation in this object's thread and ties it to the
    // object's lifetime. Since the continuation itself returns a future, unwrap flattens the two
    // into one.
    return m_credentialStateProvider->credentialState(read.identity.userIdentifier)
        .then(this,
              [this, read, now, stillCurrent](
                  const Platform::Result<ForumIdentityCredentialState, ForumIdentityError>& answer)
                  -> QFuture<void> {
                  if (!answer) {
                      if (stillCurrent())
                          indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  if (!stillCurrent())
                      return QtFuture::makeReadyFuture();
                  // The counters cover only changes made through this object, so the store is
                  // compared as well: the verdict applies to the state that was sent and to no
                  // other.
                  const auto again = m_store->loadState();
                  if (!again) {
                      indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  if (!again.value() || !(*again.value() == read))
                      return QtFuture::makeReadyFuture();
                  switch (answer.value()) {
                  case ForumIdentityCredentialState::authorized: {
                      StoredForumIdentityState confirmed = read;
                      // This is the time the refresh was requested, not the time the answer
                      // arrived, and the session's expiry is judged by it too.
                      confirmed.identity.lastValidatedAt = now;
                      if (!usableToken(confirmed, now))
                          confirmed.forumSession.reset();
                      // Saved before markStateMutation, so a failed write leaves the earlier cache
                      // and confirmed subject in place.
                      if (!m_store->saveState(confirmed)) {
                          indeterminate();
                          return QtFuture::makeReadyFuture();
                      }
                      // Has to precede the next two assignments, because it clears both fields.
                      markStateMutation();
                      m_confirmedCredentialSubject = confirmed.identity.userIdentifier;
                      m_cachedAuthorizationState = confirmed;
                      // A valid credential alone is not enough for authorized: if the session had
                      // expired, the identity waits for the server.
                      setStatus(
                          confirmed.forumSession
                              ? ForumIdentityStatus::authorized(confirmed.identity)
                              : ForumIdentityStatus::awaitingServerValidation(confirmed.identity));
                      return QtFuture::makeReadyFuture();
                  }
                  case ForumIdentityCredentialState::revoked:
                      return invalidateCredential(StatusKind::revoked, read, now);
                  case ForumIdentityCredentialState::notFound:
                      return invalidateCredential(StatusKind::notFound, read, now);
                  case ForumIdentityCredentialState::transferred:
                      return dropForumSession(read, now);
                  case ForumIdentityCredentialState::couldNotDetermine:
                      // Treated like a failed request: nothing stored is changed.
                      indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  return QtFuture::makeReadyFuture();
              })
        .unwrap();
}

#include "moc_ForumIdentityService.cpp"
