// The one account session of the process: who the user is on the community forum. It folds
// the Apple identity service's status, the forum identity coordinator's reports and the
// provisional identity it owns into one phase, an action message and the offline and busy
// flags, and runs the account actions (the launch, foreground and credential refreshes,
// sign-in, the provisional registration, sign-out, the deletion of the forum account). At most
// one user action runs at a time. Every backend call goes through its one client, which the
// other areas reach through `sharedForumAPI`. The factory makes it; main thread only.
#pragma once

#include "Integrations/AccountSession/ProvisionalForumIdentityStoring.h"
#include "Integrations/AccountSession/ProvisionalIdentityRegistrationOutcome.h"
#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Integrations/Backend/ForumProfile.h"
#include "Integrations/ForumIdentity/AccountDeletionOutcome.h"
#include "Integrations/ForumIdentity/ForumIdentityStatus.h"
#include "Model/Account/AccountSessionController.h"
#include "Platform/Core/Result.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <memory>

class ForumIdentityService;
class ForumBrowserSignInPresenter;
class ForumAPIClient;
class ForumIdentityCoordinator;
class ForumIdentityFailure;
class ForumRepository;
namespace Platform {
class Clock;
}

class AccountSession final : public QObject, public AccountSessionController {
    Q_OBJECT
public:
    // A registration that failed outright: the text shown under the name.
    using Registration = Platform::Result<ProvisionalIdentityRegistrationOutcome, QString>;

    static inline const QString busyText = QStringLiteral("Aguarde a ação em andamento.");
    static const QString keptLocallyText;
    static const QString unconfirmedRevocationText;

    struct Parts {
        ForumBackendConfiguration::Resolution backend;
        std::shared_ptr<ForumAPIClient> forumAPI;
        std::unique_ptr<ForumIdentityService> appleIdentity;
        std::shared_ptr<ProvisionalForumIdentityStoring> provisionalStore;
        // None: no web sign-in (the isolated session).
        std::unique_ptr<ForumBrowserSignInPresenter> presenter;
        bool isAutomationIsolated = true;
        bool allowsProvisionalIdentity = false;
        const Platform::Clock* clock = nullptr;
    };

    explicit AccountSession(Parts parts, QObject* parent = nullptr);
    ~AccountSession() override;

    // What the screens read.
    AccountSessionPhase phase() const override { return m_phase; }
    std::optional<AccountIdentitySummary> settledForumSummary() const override
    {
        return m_settledForumSummary;
    }
    bool isAutomationIsolated() const override { return m_isAutomationIsolated; }
    const std::optional<QString>& actionMessage() const { return m_actionMessage; }
    bool isOffline() const { return m_isOffline; }
    bool isPerformingAction() const { return m_activeActionID.has_value(); }
    bool allowsProvisionalIdentity() const { return m_allowsProvisionalIdentity; }
    bool appleCapabilityAvailable() const { return m_appleCapabilityAvailable; }
    bool webSignInAvailable() const;
    bool isUsingProvisionalIdentity() const { return m_provisionalIdentity.has_value(); }
    // The public name of the provisional identity kept on this computer, if any.
    std::optional<QString> provisionalDisplayName() const;
    // Sign-in goes through Apple (natively or in the browser), not the public name: the build
    // admits no provisional identity, or offers an Apple path.
    bool signsInWithApple() const;
    std::optional<AccountUnavailableReason> unavailableReason() const;
    bool isAvailable() const { return !unavailableReason(); }
    // The first phase, from the provisional identity kept in the keyring and the service's
    // status, then the subscriptions to the identity services; once, later calls do nothing.
    void start();
    bool hasLocalIdentity() const;
    // The keyring did not answer when the session read its provisional identity: whether one is
    // kept here is not known.
    bool isProvisionalIdentityUnknown() const { return m_provisionalIdentityUnknown; }
    const ForumBackendConfiguration::Resolution& backend() const { return m_backend; }

    // The backend client every area signed in through this session uses; it outlives nothing
    // of the session but keeps working (signed out) once the session is gone.
    std::shared_ptr<ForumAPIClient> sharedForumAPI() const { return m_forumAPI; }
    std::shared_ptr<ForumAPIClient> forumAPI() const override { return m_forumAPI; }
    ForumIdentityService& appleIdentity() const { return *m_appleIdentity; }
    ForumIdentityCoordinator& coordinator() const { return *m_coordinator; }

    // The actions.
    QFuture<void> refreshAtLaunchIfNeeded(const QDateTime& now);
    QFuture<void> refreshCredentialState(const QDateTime& now);
    QFuture<void> refreshOnForegroundIfStale(const QDateTime& now);
    QFuture<void> signIn();
    QFuture<Registration> registerProvisionalName(const QString& typed);
    QFuture<void> signOutOrForgetIdentity();
    // Takes over any running action: the local-account reset signs out whatever else runs.
    QFuture<void> signOutForLocalReset();
    QFuture<AccountDeletionOutcome> deleteForumAccount();
    void clearActionMessage() { setActionMessage(std::nullopt); }

    // An address on the application's scheme that the desktop handed over: none when the
    // pending web sign-in took it, otherwise why it was refused.
    std::optional<QString> receiveCallback(const QUrl& url);

signals:
    // Any observed value changed: the phase, the message, the offline or the busy flag.
    void changed();
    // A deletion removed the forum account of this profile: its sharing records go too.
    void forumAccountDeleted(const QUuid& profileID);

private:
    friend class AccountSessionFactory;

    void setPhase(AccountSessionPhase phase);
    void setActionMessage(std::optional<QString> message);
    void setOffline(bool offline);
    void applyIdentityStatus(const ForumIdentityStatus& status);
    void applyProfile(const std::optional<ForumProfile>& profile);
    std::optional<QUuid> beginAction(bool replacingCurrent);
    void endAction(const QUuid& id);
    AccountIdentitySummary provisionalSummary(const QString& displayName,
                                              const std::optional<ForumProfile>& profile) const;
    QFuture<void> refreshProvisionalIdentity(const QDateTime& now);
    // Whether a refresh that read `read` may still act on its answer: the identity is the one
    // it read and no action (a sign-out, a new name, a reset) runs.
    bool refreshStillApplies(const StoredProvisionalForumIdentity& read) const;
    QFuture<void> exchangeDuringRefresh(const StoredProvisionalForumIdentity& identity);
    QFuture<std::optional<ForumIdentityFailure>>
    connectProvisionalIdentity(const StoredProvisionalForumIdentity& identity,
                               bool duringRefresh = false);
    QFuture<void> performSignOut();
    void finishProvisionalSignOut(bool revocationConfirmed);

    const ForumBackendConfiguration::Resolution m_backend;
    std::shared_ptr<ForumAPIClient> m_forumAPI;
    std::unique_ptr<ForumIdentityService> m_appleIdentity;
    std::shared_ptr<ProvisionalForumIdentityStoring> m_provisionalStore;
    std::unique_ptr<ForumBrowserSignInPresenter> m_presenter;
    const bool m_isAutomationIsolated;
    const bool m_allowsProvisionalIdentity;
    const bool m_appleCapabilityAvailable;
    const Platform::Clock& m_clock;
    std::unique_ptr<ForumIdentityCoordinator> m_coordinator;

    AccountSessionPhase m_phase = AccountSessionPhase::of(AccountSessionPhase::Kind::signedOut);
    std::optional<QString> m_actionMessage;
    bool m_isOffline = false;
    std::optional<AccountIdentitySummary> m_settledForumSummary;
    bool m_didRefreshAtLaunch = false;
    bool m_started = false;
    std::optional<QDateTime> m_lastCredentialRefresh;
    ForumIdentityStatus m_lastMirroredStatus =
        ForumIdentityStatus::of(ForumIdentityStatus::Kind::signedOut);
    std::optional<ForumProfile> m_lastKnownProfile;
    std::optional<QUuid> m_activeActionID;
    std::optional<StoredProvisionalForumIdentity> m_provisionalIdentity;
    bool m_provisionalIdentityUnknown = false;
};
