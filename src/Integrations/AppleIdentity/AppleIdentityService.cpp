#include "Integrations/AppleIdentity/AppleIdentityService.h"

#include "Integrations/AppleIdentity/AppleIdentityStoring.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

using StatusKind = AppleIdentityStatus::Kind;
using Done = AppleIdentityService::Done;

const QString AppleIdentityService::unavailableText = QStringLiteral(
    "O login com a Apple neste computador depende de um fluxo web que ainda não está configurado. Seus dados locais continuam disponíveis.");

namespace {

AppleWebSignInFailure identityError(AppleIdentityError::Kind kind)
{
    return AppleIdentityError::of(kind);
}

QString networkText()
{
    return AppleIdentityError::of(AppleIdentityError::Kind::network).errorDescription();
}

// The texts a sign-out reports of its own troubles on this computer.
const QString logoutReadFailure =
    QStringLiteral("Não foi possível ler a sessão guardada neste computador.");
const QString logoutRemoveFailure = QStringLiteral(
    "Não foi possível remover a sessão guardada neste computador; ela será apagada na próxima abertura do app.");

} // namespace

AppleIdentityService::AppleIdentityService(
    std::unique_ptr<AppleIdentityStoring> store,
    std::unique_ptr<AppleCredentialStateProviding> credentialStateProvider,
    bool capabilityAvailable, const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_store(std::move(store)),
      m_credentialStateProvider(std::move(credentialStateProvider)),
      m_capabilityAvailable(capabilityAvailable), m_clock(clock),
      m_status(AppleIdentityStatus::unavailable(unavailableText))
{
    if (!m_capabilityAvailable)
        return;
    const auto loaded = m_store->loadState();
    m_status = !loaded           ? AppleIdentityStatus::failed(loaded.error().errorDescription())
               : !loaded.value() ? AppleIdentityStatus::of(StatusKind::signedOut)
                                 : AppleIdentityStatus::of(StatusKind::checking);
}

AppleIdentityService::~AppleIdentityService() = default;

void AppleIdentityService::setStatus(AppleIdentityStatus status)
{
    if (status == m_status)
        return;
    m_status = std::move(status);
    emit statusChanged();
}

void AppleIdentityService::markStateMutation()
{
    ++m_stateRevision;
    ++m_refreshGeneration;
    m_cachedAuthorizationState.reset();
    m_confirmedCredentialSubject.reset();
}

void AppleIdentityService::cancelActiveAuthorization()
{
    ++m_authorizationGeneration;
    m_activeAuthorizationGeneration.reset();
    m_activeLifecycle.reset();
    m_statusBeforeAuthorization.reset();
}

bool AppleIdentityService::isCurrent(const LocalAccountLifecycle::Snapshot& lifecycle) const
{
    return LocalAccountLifecycle::isCurrent(lifecycle);
}

bool AppleIdentityService::hasStoredWebAuthorization() const
{
    const auto loaded = m_store->loadState();
    return loaded && loaded.value() && loaded.value()->method == AppleAuthorizationMethod::web;
}

std::optional<QString> AppleIdentityService::subject() const
{
    if (m_status.kind() == StatusKind::authorized)
        return m_status.identity()->userIdentifier;
    if (m_status.kind() == StatusKind::checking || m_status.kind() == StatusKind::failed)
        return m_confirmedCredentialSubject;
    return std::nullopt;
}

std::optional<QString> AppleIdentityService::usableToken(const StoredAppleAuthorizationState& state,
                                                         const QDateTime& now) const
{
    if (state.forumSession && state.forumSession->isUsable(state.identity, now))
        return state.forumSession->token;
    return std::nullopt;
}

std::optional<StoredAppleAuthorizationState>
AppleIdentityService::usableSessionState(const QDateTime& now)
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

bool AppleIdentityService::hasUsableForumSession() const
{
    return const_cast<AppleIdentityService*>(this)->usableSessionState(m_clock.now()).has_value();
}

std::optional<QString> AppleIdentityService::forumSessionToken(const QDateTime& now)
{
    if (!subject())
        return std::nullopt;
    if (const auto state = usableSessionState(now))
        return state->forumSession->token;
    const auto loaded = m_store->loadState();
    if (!loaded || !loaded.value()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(loaded ? AppleIdentityStatus::of(StatusKind::signedOut)
                         : AppleIdentityStatus::failed(loaded.error().errorDescription()));
        return std::nullopt;
    }
    StoredAppleAuthorizationState stored = *loaded.value();
    markStateMutation();
    if (stored.forumSession) {
        stored.forumSession.reset();
        if (auto saved = m_store->saveState(stored); !saved) {
            setStatus(AppleIdentityStatus::failed(saved.error().errorDescription()));
            return std::nullopt;
        }
    }
    setStatus(AppleIdentityStatus::awaitingServerValidation(stored.identity));
    return std::nullopt;
}

AppleIdentityStatus AppleIdentityService::signedOutOrUnavailable() const
{
    return m_capabilityAvailable || m_webAuthenticationAvailable
               ? AppleIdentityStatus::of(StatusKind::signedOut)
               : AppleIdentityStatus::unavailable(unavailableText);
}

void AppleIdentityService::configureWebAuthentication(bool available)
{
    m_webAuthenticationAvailable = available;
    if (!m_capabilityAvailable) {
        if (available) {
            if (m_status.kind() == StatusKind::unavailable)
                setStatus(hasStoredWebAuthorization()
                              ? AppleIdentityStatus::of(StatusKind::checking)
                              : AppleIdentityStatus::of(StatusKind::signedOut));
            return;
        }
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(AppleIdentityStatus::unavailable(unavailableText));
        return;
    }
    if (!available && hasStoredWebAuthorization()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(AppleIdentityStatus::failed(
            AppleWebSignInErrors::errorDescription(AppleWebSignInError::notReady)));
    }
}

Platform::Result<quint64, AppleWebSignInFailure>
AppleIdentityService::beginWebAuthorization(const LocalAccountLifecycle::Snapshot& lifecycle)
{
    if (!m_webAuthenticationAvailable)
        return Platform::failure(AppleWebSignInFailure(AppleWebSignInError::notReady));
    if (!isCurrent(lifecycle))
        return Platform::failure(identityError(AppleIdentityError::Kind::cancelled));
    if (m_activeAuthorizationGeneration)
        return Platform::failure(identityError(AppleIdentityError::Kind::authorizationInProgress));
    m_statusBeforeAuthorization = m_status;
    m_activeAuthorizationGeneration = ++m_authorizationGeneration;
    m_activeLifecycle = lifecycle;
    setStatus(AppleIdentityStatus::of(StatusKind::authorizing));
    return *m_activeAuthorizationGeneration;
}

void AppleIdentityService::cancelWebAuthorization(quint64 generation)
{
    if (m_activeAuthorizationGeneration != generation)
        return;
    const std::optional<AppleIdentityStatus> before = m_statusBeforeAuthorization;
    cancelActiveAuthorization();
    setStatus(before.value_or(AppleIdentityStatus::of(StatusKind::signedOut)));
}

Done AppleIdentityService::completeVerifiedWebAuthorization(
    const AppleWebSignInExchange& exchange, quint64 generation,
    const LocalAccountLifecycle::Snapshot& lifecycle, const QDateTime& now)
{
    if (!m_webAuthenticationAvailable || m_activeAuthorizationGeneration != generation ||
        !isCurrent(lifecycle))
        return Platform::failure(identityError(AppleIdentityError::Kind::cancelled));
    if (auto valid = exchange.validate(now); !valid)
        return Platform::failure(AppleWebSignInFailure(valid.error()));
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(AppleWebSignInFailure(loaded.error()));
    std::optional<StoredAppleIdentity> prior;
    if (loaded.value() &&
        loaded.value()->identity.userIdentifier == exchange.identity.userIdentifier)
        prior = loaded.value()->identity;
    StoredAppleIdentity identity;
    identity.userIdentifier = exchange.identity.userIdentifier;
    identity.displayName = exchange.identity.displayName.value_or(exchange.profile.displayName);
    identity.email = prior ? prior->email : std::nullopt;
    identity.usesPrivateRelay = exchange.identity.usesPrivateRelay;
    identity.authorizedAt = prior ? prior->authorizedAt : now;
    identity.lastValidatedAt = now;
    StoredAppleAuthorizationState state{identity,
                                        StoredForumSession{exchange.sessionToken,
                                                           identity.userIdentifier,
                                                           exchange.profile.id, exchange.expiresAt},
                                        AppleAuthorizationMethod::web};
    cancelActiveAuthorization();
    markStateMutation();
    if (auto saved = m_store->saveState(state); !saved) {
        // The attempt is over; left "authorizing" it would never end.
        setStatus(AppleIdentityStatus::failed(saved.error().errorDescription()));
        return Platform::failure(AppleWebSignInFailure(saved.error()));
    }
    m_confirmedCredentialSubject = identity.userIdentifier;
    m_cachedAuthorizationState = state;
    m_lastCheckWasIndeterminate = false;
    setStatus(AppleIdentityStatus::authorized(identity));
    return {};
}

Platform::Result<std::optional<StoredAppleAuthorizationState>, AppleWebSignInFailure>
AppleIdentityService::webAuthorizationForServerValidation(const QDateTime& now)
{
    using Answer = std::optional<StoredAppleAuthorizationState>;
    if (!m_webAuthenticationAvailable)
        return Platform::failure(AppleWebSignInFailure(AppleWebSignInError::notReady));
    if (m_activeAuthorizationGeneration)
        return Platform::failure(identityError(AppleIdentityError::Kind::authorizationInProgress));
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(AppleWebSignInFailure(loaded.error()));
    if (!loaded.value() || loaded.value()->method != AppleAuthorizationMethod::web) {
        setStatus(AppleIdentityStatus::of(StatusKind::signedOut));
        return Answer();
    }
    if (usableToken(*loaded.value(), now)) {
        setStatus(AppleIdentityStatus::of(StatusKind::checking));
        return loaded.value();
    }
    invalidateForumSession();
    return Answer();
}

Done AppleIdentityService::commitConfirmedState(const StoredAppleAuthorizationState& state)
{
    markStateMutation();
    if (auto saved = m_store->saveState(state); !saved)
        return Platform::failure(AppleWebSignInFailure(saved.error()));
    m_confirmedCredentialSubject = state.identity.userIdentifier;
    m_cachedAuthorizationState = state;
    m_lastCheckWasIndeterminate = false;
    setStatus(AppleIdentityStatus::authorized(state.identity));
    return {};
}

Done AppleIdentityService::confirmRestoredWebAuthorization(
    const StoredAppleAuthorizationState& state, const LocalAccountLifecycle::Snapshot& lifecycle,
    const QDateTime& now)
{
    const auto invalid =
        Platform::failure(identityError(AppleIdentityError::Kind::invalidForumSession));
    if (!m_webAuthenticationAvailable || state.method != AppleAuthorizationMethod::web ||
        !isCurrent(lifecycle))
        return invalid;
    const auto loaded = m_store->loadState();
    if (!loaded)
        return Platform::failure(AppleWebSignInFailure(loaded.error()));
    if (!loaded.value() || !(*loaded.value() == state) || !usableToken(state, now))
        return invalid;
    StoredAppleAuthorizationState confirmed = state;
    confirmed.identity.lastValidatedAt = now;
    return commitConfirmedState(confirmed);
}

void AppleIdentityService::failWebServerValidation()
{
    m_cachedAuthorizationState.reset();
    m_confirmedCredentialSubject.reset();
    m_lastCheckWasIndeterminate = true;
    setStatus(AppleIdentityStatus::failed(networkText()));
}

void AppleIdentityService::invalidateForumSession()
{
    cancelActiveAuthorization();
    const auto loaded = m_store->loadState();
    if (!loaded) {
        setStatus(AppleIdentityStatus::failed(loaded.error().errorDescription()));
        return;
    }
    if (!loaded.value()) {
        setStatus(signedOutOrUnavailable());
        return;
    }
    StoredAppleAuthorizationState kept = *loaded.value();
    kept.forumSession.reset();
    markStateMutation();
    if (auto saved = m_store->saveState(kept); !saved)
        setStatus(AppleIdentityStatus::failed(saved.error().errorDescription()));
    else
        setStatus(AppleIdentityStatus::awaitingServerValidation(kept.identity));
}

AppleForumLogoutPreparation AppleIdentityService::prepareForumLogout(const QDateTime& now)
{
    cancelActiveAuthorization();
    m_logoutFailures.clear();
    AppleForumLogoutPreparation preparation;
    const auto loaded = m_store->loadState();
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

std::optional<QString> AppleIdentityService::finishForumLogout(bool revocationConfirmed)
{
    markStateMutation();
    const auto finished =
        m_store->finishLogout(revocationConfirmed ? AppleIdentityStoring::Tombstone::remove
                                                  : AppleIdentityStoring::Tombstone::keep);
    if (!finished)
        m_logoutFailures.append(logoutRemoveFailure);
    const QStringList failures = std::exchange(m_logoutFailures, {});
    if (failures.isEmpty())
        return std::nullopt;
    setStatus(AppleIdentityStatus::failed(failures.join(QLatin1Char(' '))));
    return failures.join(QLatin1Char(' '));
}

void AppleIdentityService::indeterminate()
{
    m_lastCheckWasIndeterminate = true;
    setStatus(AppleIdentityStatus::failed(networkText()));
}

QFuture<void> AppleIdentityService::handOver(const std::optional<QString>& token)
{
    if (!token || !m_revocationHandler)
        return QtFuture::makeReadyFuture();
    // A handler that fails changes nothing here: the local state is settled already.
    return m_revocationHandler(*token);
}

QFuture<void> AppleIdentityService::invalidateCredential(
    StatusKind kind, std::optional<StoredAppleAuthorizationState> knownState, const QDateTime& now)
{
    cancelActiveAuthorization();
    markStateMutation();
    if (!knownState) {
        const auto loaded = m_store->loadState();
        if (loaded)
            knownState = loaded.value();
    }
    const std::optional<QString> token = knownState ? usableToken(*knownState, now) : std::nullopt;
    const auto cleared = m_store->clearState();
    setStatus(cleared ? AppleIdentityStatus::of(kind)
                      : AppleIdentityStatus::failed(cleared.error().errorDescription()));
    return handOver(token);
}

QFuture<void> AppleIdentityService::dropForumSession(const StoredAppleAuthorizationState& state,
                                                     const QDateTime& now)
{
    cancelActiveAuthorization();
    markStateMutation();
    const std::optional<QString> token = usableToken(state, now);
    StoredAppleAuthorizationState kept = state;
    kept.forumSession.reset();
    const auto saved = m_store->saveState(kept);
    setStatus(saved ? AppleIdentityStatus::of(StatusKind::transferred)
                    : AppleIdentityStatus::failed(saved.error().errorDescription()));
    return handOver(token);
}

QFuture<void> AppleIdentityService::refreshCredentialState(const QDateTime& now)
{
    if (hasStoredWebAuthorization())
        return QtFuture::makeReadyFuture();
    if (!m_capabilityAvailable) {
        setStatus(AppleIdentityStatus::unavailable(unavailableText));
        return QtFuture::makeReadyFuture();
    }
    if (m_activeAuthorizationGeneration)
        return QtFuture::makeReadyFuture();
    m_lastCheckWasIndeterminate = false;
    const quint64 refresh = ++m_refreshGeneration;
    const quint64 revision = m_stateRevision;
    const auto first = m_store->loadState();
    if (!first) {
        setStatus(AppleIdentityStatus::failed(first.error().errorDescription()));
        return QtFuture::makeReadyFuture();
    }
    if (!first.value()) {
        m_cachedAuthorizationState.reset();
        m_confirmedCredentialSubject.reset();
        setStatus(AppleIdentityStatus::of(StatusKind::signedOut));
        return QtFuture::makeReadyFuture();
    }
    const StoredAppleAuthorizationState read = *first.value();
    setStatus(AppleIdentityStatus::of(StatusKind::checking));
    const auto stillCurrent = [this, refresh, revision] {
        return m_refreshGeneration == refresh && m_stateRevision == revision;
    };
    return m_credentialStateProvider->credentialState(read.identity.userIdentifier)
        .then(this,
              [this, read, now, stillCurrent](
                  const Platform::Result<AppleIdentityCredentialState, AppleIdentityError>& answer)
                  -> QFuture<void> {
                  if (!answer) {
                      if (stillCurrent())
                          indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  if (!stillCurrent())
                      return QtFuture::makeReadyFuture();
                  const auto again = m_store->loadState();
                  if (!again) {
                      indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  if (!again.value() || !(*again.value() == read))
                      return QtFuture::makeReadyFuture();
                  switch (answer.value()) {
                  case AppleIdentityCredentialState::authorized: {
                      StoredAppleAuthorizationState confirmed = read;
                      confirmed.identity.lastValidatedAt = now;
                      if (!usableToken(confirmed, now))
                          confirmed.forumSession.reset();
                      if (!m_store->saveState(confirmed)) {
                          indeterminate();
                          return QtFuture::makeReadyFuture();
                      }
                      markStateMutation();
                      m_confirmedCredentialSubject = confirmed.identity.userIdentifier;
                      m_cachedAuthorizationState = confirmed;
                      setStatus(
                          confirmed.forumSession
                              ? AppleIdentityStatus::authorized(confirmed.identity)
                              : AppleIdentityStatus::awaitingServerValidation(confirmed.identity));
                      return QtFuture::makeReadyFuture();
                  }
                  case AppleIdentityCredentialState::revoked:
                      return invalidateCredential(StatusKind::revoked, read, now);
                  case AppleIdentityCredentialState::notFound:
                      return invalidateCredential(StatusKind::notFound, read, now);
                  case AppleIdentityCredentialState::transferred:
                      return dropForumSession(read, now);
                  case AppleIdentityCredentialState::couldNotDetermine:
                      indeterminate();
                      return QtFuture::makeReadyFuture();
                  }
                  return QtFuture::makeReadyFuture();
              })
        .unwrap();
}

#include "moc_AppleIdentityService.cpp"
