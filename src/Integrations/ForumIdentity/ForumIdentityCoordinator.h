// Ties the Apple identity to a forum session on the backend: the web sign-in (the only one on
// this desktop), the refresh of a restored web sign-in and of the forum session, sign-out and
// the deletion of the forum account. It drives the Apple identity service and the backend
// client and publishes the forum profile, an action message, an offline flag and whether the
// web sign-in is offered. Every operation advances a generation and applies its results only
// while it is still the newest; a forum session issued for a sign-in that is then abandoned is
// always revoked. Main thread.
#pragma once

#include "Integrations/Backend/ForumProfile.h"
#include "Integrations/ForumIdentity/AccountDeletionOutcome.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInConfiguration.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInPresenter.h"
#include "Integrations/ForumIdentity/ForumIdentityFailure.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class ForumIdentityService;
class ForumAPIClient;
struct ForumBrowserSignInChallenge;
struct ForumBrowserSignInExchange;
namespace Platform {
class Clock;
}

class ForumIdentityCoordinator final : public QObject {
    Q_OBJECT
public:
    using WebAuthorization = std::function<QFuture<ForumBrowserSignInPresenter::Presented>(
        const QUrl& authorizationURL)>;

    // No web authorisation: the isolated session, which never offers a sign-in.
    ForumIdentityCoordinator(ForumIdentityService& appleIdentity,
                             std::shared_ptr<ForumAPIClient> forumAPI, const Platform::Clock& clock,
                             WebAuthorization webAuthorization = {},
                             std::function<void()> cancelWebAuthorization = {},
                             QObject* parent = nullptr);

    const std::optional<ForumProfile>& profile() const { return m_profile; }
    const std::optional<QString>& actionMessage() const { return m_actionMessage; }
    bool isOffline() const { return m_isOffline; }
    bool webSignInAvailable() const { return m_webSignInAvailable; }

    QFuture<void> refreshWebAvailabilityIfNeeded();
    QFuture<void> refreshCredentialState();
    QFuture<void> signIn();
    QFuture<void> logout();
    QFuture<AccountDeletionOutcome> deleteForumAccount();

signals:
    void profileChanged();
    void actionMessageChanged();
    void offlineChanged();
    void webSignInAvailableChanged();

private:
    struct WebAttempt;

    void setProfile(std::optional<ForumProfile> profile);
    void setActionMessage(std::optional<QString> message);
    void setOffline(bool offline);
    void setWebSignInAvailable(bool available);
    quint64 advance() { return ++m_generation; }
    bool isCurrent(quint64 generation) const { return m_generation == generation; }
    void applyFailure(quint64 generation, const ForumIdentityFailure& failure);
    void applySessionCheckFailure(quint64 generation, const ForumIdentityFailure& failure);
    // Fails with the configuration's failure, already reported when it was current.
    QFuture<std::optional<ForumIdentityFailure>> refreshWebAvailability(quint64 generation);
    QFuture<void> refreshWebCredentialState(quint64 generation);
    QFuture<void> signInWithWeb();
    QFuture<void> continueWebSignIn(std::shared_ptr<WebAttempt> attempt);
    QFuture<void> completeWebSignIn(std::shared_ptr<WebAttempt> attempt, const QUrl& callback);
    void failWebSignIn(const std::shared_ptr<WebAttempt>& attempt,
                       const ForumIdentityFailure& failure);
    void revoke(const QString& bearer) const;

    ForumIdentityService& m_appleIdentity;
    std::shared_ptr<ForumAPIClient> m_forumAPI;
    const Platform::Clock& m_clock;
    WebAuthorization m_webAuthorization;
    std::function<void()> m_cancelWebAuthorization;
    std::optional<ForumProfile> m_profile;
    std::optional<QString> m_actionMessage;
    bool m_isOffline = false;
    bool m_webSignInAvailable = false;
    quint64 m_generation = 0;
    std::optional<ForumBrowserSignInConfiguration> m_webConfiguration;
};
