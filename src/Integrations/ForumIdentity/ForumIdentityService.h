// The one owner of the signed-in Apple identity on this computer: it publishes one status, is
// the only writer of the identity store (besides the deletion of all local data), keeps the
// forum session bound to the identity and hands out its bearer. There is no native Sign in
// with Apple on this desktop, so the live service starts unavailable and the web sign-in is
// its only way in; the credential check still follows Apple's answers where a provider gives
// them. It never talks to the network itself: the coordinator does, and the one call the
// service triggers goes through the revocation handler the coordinator installs. Main thread.
#pragma once

#include "Integrations/ForumIdentity/ForumBrowserSignInCallback.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInExchange.h"
#include "Integrations/ForumIdentity/ForumIdentityCredentialStateProviding.h"
#include "Integrations/ForumIdentity/ForumIdentityLogoutPreparation.h"
#include "Integrations/ForumIdentity/ForumIdentityStatus.h"
#include "Integrations/ForumIdentity/StoredForumIdentityState.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

class ForumIdentityStoring;
namespace Platform {
class Clock;
template <class T, class E> class Result;
} // namespace Platform

class ForumIdentityService final : public QObject {
    Q_OBJECT
public:
    // The words every unavailable status carries.
    static const QString unavailableText;

    using RevocationHandler = std::function<QFuture<void>(const QString& bearer)>;
    using Done = Platform::Result<void, ForumBrowserSignInFailure>;

    ForumIdentityService(
        std::unique_ptr<ForumIdentityStoring> store,
        std::unique_ptr<ForumIdentityCredentialStateProviding> credentialStateProvider,
        bool capabilityAvailable, const Platform::Clock& clock, QObject* parent = nullptr);
    ~ForumIdentityService() override;

    const ForumIdentityStatus& status() const { return m_status; }
    bool capabilityAvailable() const { return m_capabilityAvailable; }
    bool webAuthenticationAvailable() const { return m_webAuthenticationAvailable; }
    bool lastCredentialCheckWasIndeterminate() const { return m_lastCheckWasIndeterminate; }
    // Read from the store on every call; a read error counts as false.
    bool hasStoredWebAuthorization() const;
    bool hasUsableForumSession() const;
    // The bearer of a usable forum session; none otherwise, after bringing the status in line
    // with what the store holds.
    std::optional<QString> forumSessionToken(const QDateTime& now);
    // Replaces the earlier handler.
    void setForumSessionRevocationHandler(RevocationHandler handler)
    {
        m_revocationHandler = std::move(handler);
    }

    // The web sign-in.
    void configureWebAuthentication(bool available);
    Platform::Result<quint64, ForumBrowserSignInFailure>
    beginWebAuthorization(const LocalAccountLifecycle::Snapshot& lifecycle);
    void cancelWebAuthorization(quint64 generation);
    // A store that cannot keep the new state ends the attempt as failed with the store's words.
    Done completeVerifiedWebAuthorization(const ForumBrowserSignInExchange& exchange,
                                          quint64 generation,
                                          const LocalAccountLifecycle::Snapshot& lifecycle,
                                          const QDateTime& now);
    Platform::Result<std::optional<StoredForumIdentityState>, ForumBrowserSignInFailure>
    webAuthorizationForServerValidation(const QDateTime& now);
    Done confirmRestoredWebAuthorization(const StoredForumIdentityState& state,
                                         const LocalAccountLifecycle::Snapshot& lifecycle,
                                         const QDateTime& now);
    void failWebServerValidation();
    // Drops the forum session and keeps the identity.
    void invalidateForumSession();

    // Sign-out, in two steps around the backend's revocation: the preparation cancels what
    // is in flight, takes the usable bearer and writes the tombstone, so the identity is gone
    // for every reader at once; the finish deletes the stored state, keeping the tombstone
    // while the revocation is unconfirmed, and answers what went wrong on this computer.
    ForumIdentityLogoutPreparation prepareForumLogout(const QDateTime& now);
    std::optional<QString> finishForumLogout(bool revocationConfirmed);

    // Asks the credential provider about a natively stored identity; a web sign-in is left to
    // the backend's check.
    QFuture<void> refreshCredentialState(const QDateTime& now);

signals:
    void statusChanged();

private:
    void setStatus(ForumIdentityStatus status);
    void markStateMutation();
    void cancelActiveAuthorization();
    bool isCurrent(const LocalAccountLifecycle::Snapshot& lifecycle) const;
    std::optional<QString> subject() const;
    std::optional<StoredForumIdentityState> usableSessionState(const QDateTime& now);
    ForumIdentityStatus signedOutOrUnavailable() const;
    Done commitConfirmedState(const StoredForumIdentityState& state);
    std::optional<QString> usableToken(const StoredForumIdentityState& state,
                                       const QDateTime& now) const;
    QFuture<void> handOver(const std::optional<QString>& token);
    QFuture<void> invalidateCredential(ForumIdentityStatus::Kind kind,
                                       std::optional<StoredForumIdentityState> knownState,
                                       const QDateTime& now);
    QFuture<void> dropForumSession(const StoredForumIdentityState& state, const QDateTime& now);
    void indeterminate();

    std::unique_ptr<ForumIdentityStoring> m_store;
    std::unique_ptr<ForumIdentityCredentialStateProviding> m_credentialStateProvider;
    const bool m_capabilityAvailable;
    const Platform::Clock& m_clock;
    ForumIdentityStatus m_status;
    bool m_webAuthenticationAvailable = false;
    quint64 m_authorizationGeneration = 0;
    std::optional<quint64> m_activeAuthorizationGeneration;
    std::optional<LocalAccountLifecycle::Snapshot> m_activeLifecycle;
    std::optional<ForumIdentityStatus> m_statusBeforeAuthorization;
    quint64 m_stateRevision = 0;
    quint64 m_refreshGeneration = 0;
    RevocationHandler m_revocationHandler;
    std::optional<QString> m_confirmedCredentialSubject;
    std::optional<StoredForumIdentityState> m_cachedAuthorizationState;
    bool m_lastCheckWasIndeterminate = false;
    // Failures already met by the sign-out under way.
    QStringList m_logoutFailures;
};
