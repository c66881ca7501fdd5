/*
 * Merges two sources of identity into one phase that observers read: the Apple identity service,
 * driven through its coordinator, and a provisional identity kept in a local store. While a
 * provisional identity is held, the service's statuses are remembered but do not move the phase.
 * User actions run one at a time under an id from beginAction, except that a local reset takes
 * over from a running one. Refreshes hold no id, so the provisional ones check that their answer
 * still fits before applying it. The setters for phase, message and offline flag emit changed only
 * on a real difference.
 */
#include "Integrations/AccountSession/AccountSession.h"

#include "Integrations/AccountSession/ProvisionalIdentityRules.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInPresenter.h"
#include "Integrations/ForumIdentity/ForumIdentityCoordinator.h"
#include "Integrations/ForumIdentity/ForumIdentityService.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

using PhaseKind = AccountSessionPhase::Kind;
using StatusKind = ForumIdentityStatus::Kind;

// Shown when registerProvisionalName has saved the name but the exchange with the server failed.
const QString AccountSession::keptLocallyText = QStringLiteral(
    "O nome ficou protegido neste computador, mas o Fórum não respondeu agora. Tentaremos novamente ao abrir o app.");
// Shown when the local identity was removed although the call that revokes its session failed.
const QString AccountSession::unconfirmedRevocationText = QStringLiteral(
    "A identidade foi removida deste computador, mas o servidor não confirmou a revogação. A sessão expirará automaticamente.");

namespace {

// Seconds after its last run before a foreground refresh runs again, and how much sooner it
// may run after a credential check that failed.
constexpr qint64 foregroundInterval = 900;
constexpr qint64 failedCheckInterval = 840;

AccountForumProfile accountProfile(const ForumProfile& profile)
{
    // The cast carries the number across, so both role enums must give the same role the same
    // value.
    return {profile.id, profile.displayName, static_cast<AccountForumRole>(profile.role)};
}

std::optional<AccountForumProfile> accountProfile(const std::optional<ForumProfile>& profile)
{
    return profile ? std::optional(accountProfile(*profile)) : std::nullopt;
}

} // namespace

// The identity service and the clock are dereferenced here and must not be null; the presenter may
// be. Members are initialised in the order of their declaration, so m_appleIdentity has to be
// declared before m_appleCapabilityAvailable, which is read from it once and kept.
AccountSession::AccountSession(Parts parts, QObject* parent)
    : QObject(parent), m_backend(parts.backend), m_forumAPI(std::move(parts.forumAPI)),
      m_appleIdentity(std::move(parts.appleIdentity)),
      m_provisionalStore(std::move(parts.provisionalStore)),
      m_presenter(std::move(parts.presenter)), m_isAutomationIsolated(parts.isAutomationIsolated),
      m_allowsProvisionalIdentity(parts.allowsProvisionalIdentity),
      m_appleCapabilityAvailable(m_appleIdentity->capabilityAvailable()), m_clock(*parts.clock)
{
    ForumIdentityCoordinator::WebAuthorization web;
    std::function<void()> cancel;
    // Without a presenter both functions stay empty and reach the coordinator that way. The raw
    // pointers captured here stay valid because the destructor drops the coordinator before the
    // presenter goes.
    if (m_presenter) {
        web = [presenter = m_presenter.get()](const QUrl& url) { return presenter->present(url); };
        cancel = [presenter = m_presenter.get()] { presenter->cancel(); };
    }
    m_coordinator = std::make_unique<ForumIdentityCoordinator>(*m_appleIdentity, m_forumAPI,
                                                               m_clock, web, cancel);
}

AccountSession::~AccountSession()
{
    // The coordinator's continuations end with it, before the service they drive.
    m_coordinator.reset();
}

// Besides the phase, this keeps m_settledForumSummary, the summary of the last signed-in state,
// which outlives the passing phases and lets a check that reached no verdict return to signed in.
void AccountSession::setPhase(AccountSessionPhase phase)
{
    // Compared before the move below, which replaces the old phase.
    const bool phaseChanged = !(phase == m_phase);
    m_phase = std::move(phase);
    const std::optional<AccountIdentitySummary> settledBefore = m_settledForumSummary;
    switch (m_phase.kind()) {
    case PhaseKind::signedIn:
        m_settledForumSummary = m_phase.summary();
        break;
    // The summary goes but m_lastKnownProfile stays, so the same identity can show its profile
    // again when it recovers.
    case PhaseKind::sessionExpired:
    case PhaseKind::failed:
    case PhaseKind::transferred:
        m_settledForumSummary.reset();
        break;
    // Here the profile is forgotten too; otherwise applyIdentityStatus could lend it to the next
    // identity that signs in.
    case PhaseKind::unavailable:
    case PhaseKind::signedOut:
    case PhaseKind::revoked:
    case PhaseKind::notFound:
        m_settledForumSummary.reset();
        m_lastKnownProfile.reset();
        break;
    // Both fields survive these passing phases: signed in, then checking, then an indeterminate
    // failure still finds the summary to go back to.
    case PhaseKind::checking:
    case PhaseKind::authorizing:
        break;
    }
    // Emitted once, after the phase and both remembered fields are in place, so a listener does
    // not read a half-made state.
    if (phaseChanged || !(settledBefore == m_settledForumSummary))
        emit changed();
}

void AccountSession::setActionMessage(std::optional<QString> message)
{
    if (message == m_actionMessage)
        return;
    m_actionMessage = std::move(message);
    emit changed();
}

void AccountSession::setOffline(bool offline)
{
    if (offline == m_isOffline)
        return;
    m_isOffline = offline;
    emit changed();
}

bool AccountSession::webSignInAvailable() const
{
    return m_coordinator->webSignInAvailable();
}

std::optional<QString> AccountSession::provisionalDisplayName() const
{
    return m_provisionalIdentity ? std::optional(m_provisionalIdentity->displayName) : std::nullopt;
}

bool AccountSession::signsInWithApple() const
{
    // False in one case alone: provisional identities are allowed and neither the capability nor
    // the web sign-in is there.
    return !m_allowsProvisionalIdentity || m_appleCapabilityAvailable || webSignInAvailable();
}

std::optional<AccountUnavailableReason> AccountSession::unavailableReason() const
{
    // A stored web authorisation counts as a way in even when no new sign-in could start. The ways
    // in are judged before the backend, so with both lacking the reason given is the missing
    // entitlement.
    const bool hasPath = m_appleCapabilityAvailable || webSignInAvailable() ||
                         m_allowsProvisionalIdentity ||
                         m_appleIdentity->hasStoredWebAuthorization();
    if (!hasPath)
        return AccountUnavailableReason::missingEntitlement;
    switch (m_backend.kind()) {
    case ForumBackendConfiguration::Resolution::Kind::invalid:
        return AccountUnavailableReason::backendMisconfigured;
    case ForumBackendConfiguration::Resolution::Kind::notConfigured:
        return AccountUnavailableReason::backendNotConfigured;
    case ForumBackendConfiguration::Resolution::Kind::configured:
        break;
    }
    return std::nullopt;
}

bool AccountSession::hasLocalIdentity() const
{
    // The settled summary covers checking and authorizing after a sign-in. A failed phase counts
    // only through the provisional identity or the stored authorisation, since setPhase drops the
    // summary there.
    if (m_provisionalIdentity || m_appleIdentity->hasStoredWebAuthorization() ||
        m_settledForumSummary)
        return true;
    switch (m_phase.kind()) {
    case PhaseKind::sessionExpired:
    case PhaseKind::signedIn:
    case PhaseKind::revoked:
    case PhaseKind::notFound:
    case PhaseKind::transferred:
        return true;
    default:
        return false;
    }
}

void AccountSession::applyIdentityStatus(const ForumIdentityStatus& status)
{
    // Recorded before any early return, because endAction and the change of web availability
    // replay this status later.
    m_lastMirroredStatus = status;
    if (m_provisionalIdentity)
        return;
    if (const auto reason = unavailableReason()) {
        setPhase(AccountSessionPhase::unavailable(*reason));
        return;
    }
    // The profile is sought in the current phase's summary, then at the coordinator, then in the
    // last one known, so a status that brings only the identity does not blank a profile already
    // on show.
    std::optional<AccountForumProfile> profile;
    if (const auto summary = m_phase.summary())
        profile = summary->profile;
    if (!profile)
        profile = accountProfile(m_coordinator->profile() ? m_coordinator->profile()
                                                          : m_lastKnownProfile);
    const auto summaryOf = [&profile](const StoredForumIdentity& identity) {
        return AccountIdentitySummary{identity.displayName, identity.usesPrivateRelay,
                                      identity.authorizedAt, profile};
    };
    switch (status.kind()) {
    // The same status reads two ways: during an action the server's answer is still due, so it
    // shows as authorizing; with no action running it means an expired session. endAction replays
    // it for that reason. This kind and authorized must carry an identity, which is dereferenced.
    case StatusKind::awaitingServerValidation:
        setPhase(isPerformingAction()
                     ? AccountSessionPhase::of(PhaseKind::authorizing)
                     : AccountSessionPhase::sessionExpired(summaryOf(*status.identity())));
        return;
    case StatusKind::authorized:
        setPhase(AccountSessionPhase::signedIn(summaryOf(*status.identity())));
        return;
    // With provisional identities allowed and a configured backend there is another way in, so the
    // user counts as signed out rather than shut out.
    case StatusKind::unavailable:
        setPhase(
            m_allowsProvisionalIdentity && m_backend.isConfigured()
                ? AccountSessionPhase::of(PhaseKind::signedOut)
                : AccountSessionPhase::unavailable(AccountUnavailableReason::missingEntitlement));
        return;
    case StatusKind::failed:
        // A check that reached no verdict does not end a session that is still usable: the phase
        // returns to signed in, marked offline. The settled summary must have survived until here,
        // so after a phase of failed has dropped it a second failure stays failed.
        if (!isPerformingAction() && m_appleIdentity->lastCredentialCheckWasIndeterminate() &&
            m_settledForumSummary && m_appleIdentity->hasUsableForumSession()) {
            setOffline(true);
            setPhase(AccountSessionPhase::signedIn(*m_settledForumSummary));
            return;
        }
        setPhase(AccountSessionPhase::failed(status.message()));
        return;
    case StatusKind::signedOut:
        setPhase(AccountSessionPhase::of(PhaseKind::signedOut));
        return;
    case StatusKind::checking:
        setPhase(AccountSessionPhase::of(PhaseKind::checking));
        return;
    case StatusKind::authorizing:
        setPhase(AccountSessionPhase::of(PhaseKind::authorizing));
        return;
    case StatusKind::revoked:
        setPhase(AccountSessionPhase::of(PhaseKind::revoked));
        return;
    case StatusKind::notFound:
        setPhase(AccountSessionPhase::of(PhaseKind::notFound));
        return;
    case StatusKind::transferred:
        setPhase(AccountSessionPhase::of(PhaseKind::transferred));
        return;
    }
}

void AccountSession::applyProfile(const std::optional<ForumProfile>& profile)
{
    // An empty profile does not erase the last known one, which applyIdentityStatus falls back on.
    if (profile)
        m_lastKnownProfile = profile;
    std::optional<AccountIdentitySummary> summary = m_phase.summary();
    // A signed-in summary takes even an empty profile, while an expired one takes only a real one
    // and so keeps what it showed. Other phases are left as they are.
    if (m_phase.kind() == PhaseKind::signedIn) {
        summary->profile = accountProfile(profile);
        setPhase(AccountSessionPhase::signedIn(*summary));
    } else if (m_phase.kind() == PhaseKind::sessionExpired && profile) {
        summary->profile = accountProfile(profile);
        setPhase(AccountSessionPhase::sessionExpired(*summary));
    }
}

// Needs m_provisionalIdentity to be set, as it reads the creation date from it. That date stands
// where an Apple identity has its authorisation date, and the private relay flag is false.
AccountIdentitySummary
AccountSession::provisionalSummary(const QString& displayName,
                                   const std::optional<ForumProfile>& profile) const
{
    return {displayName, false, m_provisionalIdentity->createdAt, accountProfile(profile)};
}

void AccountSession::start()
{
    // exchange sets the flag and returns its old value, so a second call neither loads the store
    // nor connects the signals again.
    if (std::exchange(m_started, true))
        return;
    // A keyring that cannot be read counts as no provisional identity, one not known to be
    // missing.
    if (const auto loaded = m_provisionalStore->load(); loaded)
        m_provisionalIdentity = loaded.value();
    else
        m_provisionalIdentityUnknown = true;
    applyIdentityStatus(m_appleIdentity->status());
    // applyIdentityStatus leaves the phase alone while a provisional identity is held, so a stored
    // session that is still valid has to set it here. The profile is empty until
    // refreshProvisionalIdentity has asked the server.
    if (m_provisionalIdentity && m_provisionalIdentity->hasValidSession(m_clock.now()))
        setPhase(AccountSessionPhase::signedIn(
            provisionalSummary(m_provisionalIdentity->displayName, std::nullopt)));
    connect(m_appleIdentity.get(), &ForumIdentityService::statusChanged, this,
            [this] { applyIdentityStatus(m_appleIdentity->status()); });
    connect(m_coordinator.get(), &ForumIdentityCoordinator::profileChanged, this,
            [this] { applyProfile(m_coordinator->profile()); });
    connect(m_coordinator.get(), &ForumIdentityCoordinator::actionMessageChanged, this,
            [this] { setActionMessage(m_coordinator->actionMessage()); });
    connect(m_coordinator.get(), &ForumIdentityCoordinator::offlineChanged, this,
            [this] { setOffline(m_coordinator->isOffline()); });
    // The sheet offers the web sign-in or the provisional form by it, whatever the phase.
    connect(m_coordinator.get(), &ForumIdentityCoordinator::webSignInAvailableChanged, this,
            [this] {
                // Web availability is one of the ways in that unavailableReason weighs, so the
                // last status is judged again. The signal below goes out even if the phase came
                // out the same.
                applyIdentityStatus(m_lastMirroredStatus);
                emit changed();
            });
    // Signals report only later changes, so the current values are read by hand. The status goes
    // before the profile because applyProfile acts only on a phase that is signed in or expired.
    applyIdentityStatus(m_appleIdentity->status());
    applyProfile(m_coordinator->profile());
    setActionMessage(m_coordinator->actionMessage());
    setOffline(m_coordinator->isOffline());
    applyIdentityStatus(m_lastMirroredStatus);
}

// Returns no id while another action runs, unless the caller replaces it. Whoever gets an id must
// hand it to endAction on every way out, or later actions stay refused.
std::optional<QUuid> AccountSession::beginAction(bool replacingCurrent)
{
    if (!replacingCurrent && m_activeActionID)
        return std::nullopt;
    const bool wasPerforming = isPerformingAction();
    m_activeActionID = QUuid::createUuid();
    // A replacement goes from busy to busy, which changes nothing for observers.
    if (!wasPerforming)
        emit changed();
    return m_activeActionID;
}

void AccountSession::endAction(const QUuid& id)
{
    // An action that was replaced still finishes and comes here with its old id; it must not end
    // the one that took over.
    if (m_activeActionID != id)
        return;
    m_activeActionID.reset();
    emit changed();
    // During the action this status was shown as authorizing. With the id gone, the replay turns
    // it into an expired session instead of leaving the phase waiting.
    if (m_lastMirroredStatus.kind() == StatusKind::awaitingServerValidation)
        applyIdentityStatus(m_lastMirroredStatus);
}

QFuture<void> AccountSession::refreshAtLaunchIfNeeded(const QDateTime& now)
{
    if (m_didRefreshAtLaunch)
        return QtFuture::makeReadyFuture();
    // Set even in an isolated run. refreshOnForegroundIfStale waits for this flag, so a foreground
    // event cannot refresh ahead of the launch.
    m_didRefreshAtLaunch = true;
    if (m_isAutomationIsolated)
        return QtFuture::makeReadyFuture();
    return refreshCredentialState(now);
}

QFuture<void> AccountSession::refreshCredentialState(const QDateTime& now)
{
    if (m_isAutomationIsolated)
        return QtFuture::makeReadyFuture();
    // Web availability is settled first because it can decide whether the account is available at
    // all. The continuation returns a future of its own, and unwrap makes the caller's future
    // finish with that inner work. Passing this as context cancels the continuation if the session
    // object is destroyed.
    return m_coordinator->refreshWebAvailabilityIfNeeded()
        .then(this,
              [this, now] {
                  if (!isAvailable())
                      return QtFuture::makeReadyFuture();
                  if (m_provisionalIdentity)
                      return refreshProvisionalIdentity(now);
                  const std::optional<QDateTime> previous = m_lastCredentialRefresh;
                  // Stamped before the check starts, so a foreground event during it finds a
                  // recent run; the old stamp is kept for the failure below.
                  m_lastCredentialRefresh = now;
                  return m_coordinator->refreshCredentialState().then(this, [this, now, previous] {
                      if (m_appleIdentity->status().kind() != StatusKind::failed)
                          return;
                      // A failed check is booked as if it had run 840 seconds ago, so the next may
                      // come after 900 - 840 = 60 seconds. A newer earlier run keeps its own
                      // stamp: one from 300 seconds ago leaves the next due in 600.
                      const QDateTime sooner = now.addSecs(-failedCheckInterval);
                      m_lastCredentialRefresh = std::max(previous.value_or(sooner), sooner);
                  });
              })
        .unwrap();
}

QFuture<void> AccountSession::refreshOnForegroundIfStale(const QDateTime& now)
{
    // Runs only after the launch refresh and while nothing else is under way. With a last run at
    // 10:00:00, a call at 10:14:59 does nothing and one at 10:15:00 refreshes; with no stamp there
    // is no wait.
    if (m_isAutomationIsolated || !isAvailable() || !m_didRefreshAtLaunch ||
        m_phase.kind() == PhaseKind::checking || m_phase.kind() == PhaseKind::authorizing ||
        isPerformingAction() ||
        (m_lastCredentialRefresh && now < m_lastCredentialRefresh->addSecs(foregroundInterval)))
        return QtFuture::makeReadyFuture();
    return refreshCredentialState(now);
}

QFuture<void> AccountSession::refreshProvisionalIdentity(const QDateTime& now)
{
    if (!m_provisionalIdentity)
        return QtFuture::makeReadyFuture();
    m_lastCredentialRefresh = now;
    // A copy as it stands now, against which refreshStillApplies later measures the answer.
    const StoredProvisionalForumIdentity identity = *m_provisionalIdentity;
    // Without a valid session there is no token to ask with, so a new one is obtained with the
    // name and device secret.
    if (!identity.hasValidSession(now))
        return exchangeDuringRefresh(identity);
    // The client's bearer provider hands the provisional token out while it is valid.
    return m_forumAPI->currentSession()
        .then(
            this,
            [this, identity](const Platform::Result<ForumSession, ForumRepositoryError>& session) {
                if (!refreshStillApplies(identity))
                    return QtFuture::makeReadyFuture();
                std::optional<ForumRepositoryError> failure;
                if (session && session.value().profile) {
                    const ForumProfile profile = *session.value().profile;
                    StoredProvisionalForumIdentity renamed = identity;
                    renamed.displayName = profile.displayName;
                    // The server's name replaces the local one. The store is written before
                    // memory, and a failed save becomes a failure that ends in the signed-in
                    // branch at the bottom, since the token itself was accepted.
                    if (auto saved = m_provisionalStore->save(renamed); saved) {
                        m_provisionalIdentity = renamed;
                        m_lastKnownProfile = profile;
                        setOffline(false);
                        setPhase(AccountSessionPhase::signedIn(
                            provisionalSummary(profile.displayName, profile)));
                        return QtFuture::makeReadyFuture();
                    } else {
                        failure = ForumRepositoryError::invalidInput(saved.error().description());
                    }
                } else if (!session) {
                    failure = session.error();
                }
                // The server answered without an error but also without a profile, so the exchange
                // is run again to get one.
                if (!failure)
                    return exchangeDuringRefresh(identity);
                // The server no longer accepts the token although its date had not passed. Only
                // the session fields are emptied; the name and device secret stay for the new
                // exchange.
                if (failure->kind() == ForumRepositoryError::Kind::signedOut) {
                    StoredProvisionalForumIdentity withoutSession = identity;
                    withoutSession.sessionToken.reset();
                    withoutSession.profileID.reset();
                    withoutSession.sessionExpiresAt.reset();
                    (void)m_provisionalStore->save(withoutSession);
                    // Must be the very value handed to the exchange: connectProvisionalIdentity
                    // compares the two and would drop its answer if they differed.
                    m_provisionalIdentity = withoutSession;
                    return exchangeDuringRefresh(withoutSession);
                }
                // The token is still valid: offline, the identity stays signed in.
                setOffline(failure->kind() == ForumRepositoryError::Kind::offline);
                setActionMessage(failure->description());
                setPhase(AccountSessionPhase::signedIn(
                    provisionalSummary(identity.displayName, m_lastKnownProfile)));
                return QtFuture::makeReadyFuture();
            })
        .unwrap();
}

// The answer may come after the user signed out or a reset removed the identity: it would
// otherwise store again what was just removed, with a session nobody revokes.
bool AccountSession::refreshStillApplies(const StoredProvisionalForumIdentity& read) const
{
    // No identity held compares unequal to the one read, and so does one replaced meanwhile. A
    // running action also discards the answer, since it may be about to change the identity.
    return !isPerformingAction() && m_provisionalIdentity == read;
}

QFuture<void> AccountSession::exchangeDuringRefresh(const StoredProvisionalForumIdentity& identity)
{
    return connectProvisionalIdentity(identity, true)
        .then(this, [this, identity](const std::optional<ForumIdentityFailure>& failure) {
            // An empty failure means either success, already applied by
            // connectProvisionalIdentity, or an answer dropped as stale; neither needs more. The
            // second check covers a change made since then.
            if (!failure || !refreshStillApplies(identity))
                return;
            setOffline(failure->isOffline());
            setActionMessage(failure->description());
            // The phase fails but the identity stays held and stored, so a later refresh tries the
            // exchange again.
            setPhase(AccountSessionPhase::failed(failure->description()));
        });
}

QFuture<std::optional<ForumIdentityFailure>>
AccountSession::connectProvisionalIdentity(const StoredProvisionalForumIdentity& identity,
                                           bool duringRefresh)
{
    return m_forumAPI->exchangeProvisionalIdentity(identity.displayName, identity.deviceSecret)
        .then(this,
              [this, identity, duringRefresh](
                  const Platform::Result<AppleSessionExchange, ForumRepositoryError>& exchanged)
                  -> std::optional<ForumIdentityFailure> {
                  // Asked only of a refresh. A registration has its own action running, so
                  // refreshStillApplies would be false and its answer would be thrown away every
                  // time.
                  if (duringRefresh && !refreshStillApplies(identity))
                      return std::nullopt;
                  if (!exchanged)
                      return ForumIdentityFailure(exchanged.error());
                  const AppleSessionExchange& exchange = exchanged.value();
                  StoredProvisionalForumIdentity connected = identity;
                  connected.displayName = exchange.profile.displayName;
                  connected.sessionToken = exchange.sessionToken;
                  connected.profileID = exchange.profile.id;
                  connected.sessionExpiresAt = exchange.expiresAt;
                  // Saved before anything in memory changes: if the store refuses, the identity
                  // held so far and the phase remain, and the caller gets the reason.
                  if (auto saved = m_provisionalStore->save(connected); !saved)
                      return ForumIdentityFailure(
                          ForumRepositoryError::invalidInput(saved.error().description()));
                  m_provisionalIdentity = connected;
                  m_lastKnownProfile = exchange.profile;
                  setActionMessage(std::nullopt);
                  setOffline(false);
                  setPhase(AccountSessionPhase::signedIn(
                      provisionalSummary(exchange.profile.displayName, exchange.profile)));
                  return std::nullopt;
              });
}

QFuture<void> AccountSession::signIn()
{
    if (!isAvailable() || !(m_appleCapabilityAvailable || webSignInAvailable()))
        return QtFuture::makeReadyFuture();
    // Starting again makes sense from signed out, expired, failed, revoked, not found or
    // transferred; in the phases listed here there is nothing to start or something is already
    // under way.
    switch (m_phase.kind()) {
    case PhaseKind::unavailable:
    case PhaseKind::signedIn:
    case PhaseKind::checking:
    case PhaseKind::authorizing:
        return QtFuture::makeReadyFuture();
    default:
        break;
    }
    const std::optional<QUuid> action = beginAction(false);
    if (!action)
        return QtFuture::makeReadyFuture();
    // Only the action is closed here; the new phase arrives through the signals connected in
    // start.
    return m_coordinator->signIn().then(this, [this, id = *action] { endAction(id); });
}

QFuture<AccountSession::Registration> AccountSession::registerProvisionalName(const QString& typed)
{
    const auto ready = [](Registration registration) {
        return QtFuture::makeReadyFuture(std::move(registration));
    };
    if (!m_allowsProvisionalIdentity || !isAvailable())
        return ready(Platform::failure(
            ForumRepositoryError::of(ForumRepositoryError::Kind::remoteUnavailable).description()));
    // Checked before beginAction, so a refused name has no action to close.
    const auto name = ProvisionalIdentityRules::validatedName(typed);
    if (!name)
        return ready(Platform::failure(name.error().description()));
    const std::optional<QUuid> action = beginAction(false);
    // Being busy is returned as an outcome with a message, not as a failure; the typed name is not
    // stored in that case.
    if (!action)
        return ready(ProvisionalIdentityRegistrationOutcome{busyText});
    StoredProvisionalForumIdentity identity;
    // An identity already held keeps its device secret, session fields and creation date and
    // changes only its name. A secret is made only for a new one.
    if (m_provisionalIdentity) {
        identity = *m_provisionalIdentity;
        identity.displayName = name.value();
    } else {
        const auto secret = ProvisionalIdentityRules::makeDeviceSecret();
        if (!secret) {
            endAction(*action);
            return ready(Platform::failure(secret.error().description()));
        }
        identity = {name.value(), secret.value(), std::nullopt,
                    std::nullopt, std::nullopt,   m_clock.now()};
    }
    // Stored before the server is asked, so the name survives an exchange that fails and a later
    // refresh can send it again.
    if (auto saved = m_provisionalStore->save(identity); !saved) {
        endAction(*action);
        return ready(Platform::failure(saved.error().description()));
    }
    m_provisionalIdentity = identity;
    return connectProvisionalIdentity(identity).then(
        this, [this, id = *action](const std::optional<ForumIdentityFailure>& failure) {
            // The name is already stored, so a server that fails is no failed registration: the
            // result is still an outcome, with the reason as its message.
            if (failure) {
                setActionMessage(keptLocallyText);
                setOffline(failure->isOffline());
            }
            endAction(id);
            return Registration(ProvisionalIdentityRegistrationOutcome{
                failure ? std::optional(failure->description()) : std::nullopt});
        });
}

QFuture<void> AccountSession::performSignOut()
{
    if (!m_provisionalIdentity)
        return m_coordinator->logout();
    const StoredProvisionalForumIdentity identity = *m_provisionalIdentity;
    // With no valid session there is nothing to revoke, which counts as confirmed. Past this point
    // hasValidSession must guarantee a token, because it is dereferenced.
    if (!identity.hasValidSession(m_clock.now())) {
        finishProvisionalSignOut(true);
        return QtFuture::makeReadyFuture();
    }
    // Revoked before the local item goes, with the token it holds.
    return m_forumAPI->logoutForumSession(*identity.sessionToken)
        .then(this, [this](const Platform::Result<void, ForumRepositoryError>& revoked) {
            // A revocation that failed does not keep the identity on the computer; it only changes
            // the message left behind.
            finishProvisionalSignOut(revoked.ok());
        });
}

void AccountSession::finishProvisionalSignOut(bool revocationConfirmed)
{
    // If the store cannot be cleared, the identity and phase stay as they were, so the screen does
    // not claim a sign-out that the next start would undo.
    if (auto cleared = m_provisionalStore->clear(); !cleared) {
        setActionMessage(cleared.error().description());
        return;
    }
    // Dropped before setPhase, whose signal makes observers read provisionalDisplayName and
    // hasLocalIdentity again. The message comes last.
    m_provisionalIdentity.reset();
    setPhase(AccountSessionPhase::of(PhaseKind::signedOut));
    setActionMessage(revocationConfirmed ? std::nullopt : std::optional(unconfirmedRevocationText));
}

QFuture<void> AccountSession::signOutOrForgetIdentity()
{
    const std::optional<QUuid> action = beginAction(false);
    if (!action)
        return QtFuture::makeReadyFuture();
    return performSignOut().then(this, [this, id = *action] { endAction(id); });
}

QFuture<void> AccountSession::signOutForLocalReset()
{
    // A replacing beginAction always returns an id, so it can be dereferenced. The action it
    // overtakes can no longer end this one, as its id does not match.
    const QUuid action = *beginAction(true);
    return performSignOut().then(this, [this, action] { endAction(action); });
}

QFuture<AccountDeletionOutcome> AccountSession::deleteForumAccount()
{
    const std::optional<QUuid> action = beginAction(false);
    if (!action)
        return QtFuture::makeReadyFuture(AccountDeletionOutcome::failed(busyText));
    // Read before the deletion, because the signed-out phase that follows clears the settled
    // summary and the last known profile.
    const std::optional<QUuid> profileID = settledProfileID();
    const QUuid id = *action;
    if (!m_provisionalIdentity)
        return m_coordinator->deleteForumAccount().then(
            this, [this, id, profileID](const AccountDeletionOutcome& outcome) {
                if (outcome.kind == AccountDeletionOutcome::Kind::deleted && profileID)
                    emit forumAccountDeleted(*profileID);
                endAction(id);
                return outcome;
            });
    return m_forumAPI->deleteForumAccount().then(
        this, [this, id, profileID](
                  const Platform::Result<AccountDeletionResult, ForumRepositoryError>& deleted) {
            // Both failures below leave through here, so the message is set and the action closed
            // each time.
            const auto fail = [this, id](const QString& message) {
                setActionMessage(message);
                endAction(id);
                return AccountDeletionOutcome::failed(message);
            };
            if (!deleted)
                return fail(deleted.error().description());
            if (auto cleared = m_provisionalStore->clear(); !cleared)
                return fail(cleared.error().description());
            // As in finishProvisionalSignOut, the identity goes before the phase. The deletion is
            // announced only after both, so its listeners already find the session signed out.
            m_provisionalIdentity.reset();
            setPhase(AccountSessionPhase::of(PhaseKind::signedOut));
            if (profileID)
                emit forumAccountDeleted(*profileID);
            endAction(id);
            // A provisional identity never had an Apple authorisation to revoke.
            return AccountDeletionOutcome::deleted(AppleGrantRevocation::notApplicable);
        });
}

std::optional<QString> AccountSession::receiveCallback(const QUrl& url)
{
    // Without a presenter no browser sign-in can have begun here, so the callback gets the text
    // for none pending.
    if (!m_presenter)
        return ForumBrowserSignInPresenter::noPendingSignInText;
    return m_presenter->receiveCallback(url);
}

#include "moc_AccountSession.cpp"
