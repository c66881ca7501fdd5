// The one client of the application's own backend: every sign-in exchange, the session and its
// policies, the forum's content, moderation, the owner's directory, and usage and insight
// sharing, each one request through ForumBackendSender. Its fields never change after it is
// made, so calls may overlap; each answers on the main thread. A client that is not configured
// (no safe base address, transport or bearer provider) answers every call that needs the
// network with `remoteUnavailable`, after the checks of its own that need none.
//
// The live client is made from a resolution of the backend's address (`forResolution`): the
// account session hands it this build's, tests hand it one naming a server on 127.0.0.1.
#pragma once

#include "Integrations/Backend/AdminUserDirectoryRepository.h"
#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Integrations/Backend/ForumBackendSender.h"
#include "Integrations/Backend/ForumRepository.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInBegin.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInConfiguration.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInExchange.h"
#include "Integrations/ForumIdentity/ForumIdentityAuthorizationPayload.h"
#include "Integrations/ForumIdentity/ForumIdentitySignInChallenge.h"

#include <memory>
#include <variant>

namespace Assistant {
struct VelmoFeedbackCandidate;
}

// A sign-in call that may also fail in the Apple identity layer's own terms.
template <class T, class OwnError>
using AppleSignInReply = QFuture<Platform::Result<T, std::variant<ForumRepositoryError, OwnError>>>;

class ForumAPIClient final : public ForumRepository, public AdminUserDirectoryRepository {
public:
    using Configuration = ForumBackendSender::Configuration;
    using AuthorizationProvider = ForumBackendSender::AuthorizationProvider;

    // The disclosure the usage-sharing consent grants.
    static inline const QString usageDisclosureVersion = QStringLiteral("2026-09-29.1");

    explicit ForumAPIClient(
        Configuration configuration,
        qint64 responseByteLimit = ForumBackendSender::defaultResponseByteLimit);

    // A client of the resolution's address; the disabled client when it names none, or when
    // the client would not be safe to use.
    static std::shared_ptr<ForumAPIClient>
    forResolution(const ForumBackendConfiguration::Resolution& resolution,
                  Platform::HttpTransport& transport, AuthorizationProvider authorizationProvider,
                  std::function<void(const QString&)> advertisedVersionObserver = {});
    // Without address, transport or provider: every call is refused. One for the process.
    static const std::shared_ptr<ForumAPIClient>& disabled();

    bool isConfigured() const { return m_sender.isConfigured(); }

    // Sign-in, account and policies.
    // A challenge whose nonce claim is not the digest of its nonce is the server's failure.
    ForumReply<ForumIdentitySignInChallenge> requestAppleChallenge() const;
    // An identity token that is empty or not UTF-8 is `invalidIdentityToken`, and nothing is
    // sent; an unusable authorisation code is left out.
    AppleSignInReply<AppleSessionExchange, ForumIdentityError>
    exchangeAppleAuthorization(const ForumIdentityAuthorizationPayload& payload) const;
    // None when the backend does not offer the web sign-in; a configuration that does not fit
    // this client's address is `invalidConfiguration`.
    AppleSignInReply<std::optional<ForumBrowserSignInConfiguration>, ForumBrowserSignInError>
    appleWebSignInConfiguration() const;
    ForumReply<ForumBrowserSignInBegin>
    beginAppleWebSignIn(const ForumBrowserSignInChallenge& challenge) const;
    ForumReply<ForumBrowserSignInExchange>
    completeAppleWebSignIn(const QString& ticket,
                           const ForumBrowserSignInChallenge& challenge) const;
    ForumReply<ForumSession> validateRestoredAppleWebSession(const QString& bearer,
                                                             const QUuid& profileID) const;
    ForumReply<AppleSessionExchange> exchangeProvisionalIdentity(const QString& displayName,
                                                                 const QString& deviceSecret) const;
    ForumDone logoutForumSession(const QString& usingBearer) const;
    ForumReply<AccountDeletionResult> deleteForumAccount() const;
    ForumReply<ForumSession> currentSession() const override;
    ForumReply<ForumPolicyStatus> acceptCurrentPolicies(const QString& disclosureVersion,
                                                        const QString& rulesVersion,
                                                        const QUuid& idempotencyKey) const override;

    // Forum content.
    ForumReply<ForumPostPage>
    fetchPosts(const ForumPostQuery& query,
               const std::optional<ForumPageCursor>& cursor) const override;
    ForumReply<ForumPostDetail> fetchPost(const QUuid& id) const override;
    ForumReply<ForumPostSubmission> createPost(const ForumPostDraft& draft) const override;
    ForumReply<ForumPostSubmission> updatePost(const QUuid& id,
                                               const ForumPostUpdate& update) const override;
    ForumDone deletePost(const QUuid& id, qint64 expectedVersion) const override;
    ForumReply<ForumComment> createComment(const QUuid& postID,
                                           const ForumCommentDraft& draft) const override;
    ForumReply<ForumComment> updateComment(const QUuid& id,
                                           const ForumCommentUpdate& update) const override;
    ForumDone deleteComment(const QUuid& id, qint64 expectedVersion) const override;
    ForumReply<ForumReactionSummary> setReaction(const ForumTarget& target, ForumReactionType type,
                                                 bool isActive,
                                                 const QUuid& idempotencyKey) const override;
    ForumDone report(const ForumTarget& target, const ForumReportDraft& draft) const override;
    ForumDone blockUser(const QUuid& id) const override;
    ForumDone unblockUser(const QUuid& id) const override;
    ForumReply<std::vector<BlockedForumUser>> blockedUsers() const override;

    // Moderation.
    ForumReply<std::vector<ForumModerationCase>>
    fetchModerationQueue(const ForumModerationQuery& query) const override;
    // Every page of the history, at most ten, one after another.
    ForumReply<std::vector<ForumModerationAction>> fetchModerationHistory() const override;
    ForumReply<ForumPostDetail> fetchModerationContext(const QUuid& caseID) const override;
    ForumReply<ForumModerationAction>
    performModeration(const ForumModerationRequest& request) const override;

    // The owner's directory.
    ForumReply<AdminUserDirectoryPage> fetchUsers(const std::optional<QString>& cursor,
                                                  qint64 pageSize) const override;
    ForumReply<AdminUserActivityPage> fetchActivity(const QUuid& profileID,
                                                    AdminUserActivityKind kind,
                                                    const std::optional<QString>& cursor,
                                                    qint64 pageSize) const override;
    ForumReply<AdminDeveloperAccess> developerAccess(const QUuid& profileID) const override;
    ForumReply<AdminDeveloperAccess> setDeveloperAccess(const QUuid& profileID, bool enabled,
                                                        qint64 expectedAccessVersion,
                                                        const QUuid& idempotencyKey) const override;

    // Usage and insight sharing. The bearer of the consenting profile comes from
    // `profileUsageBearer`; the others send it as given.
    ForumReply<QString> profileUsageBearer(const QUuid& profileID) const;
    ForumDone grantProfileUsageConsent(const QString& bearer) const;
    ForumDone revokeProfileUsageConsent(const QString& bearer) const;
    ForumReply<ProfileUsageConsentStatus> profileUsageConsentStatus(const QString& bearer) const;
    // The two uploads end at once when `cancellation` is cancelled, even mid-request.
    ForumDone putProfileUsageDay(const QString& day, qint64 trackedSeconds,
                                 const QUuid& installationID, const QString& bearer,
                                 Platform::CancellationToken cancellation = {}) const;
    ForumDone grantInsightConsent(const QString& bearer) const;
    ForumDone revokeInsightConsent(const QString& bearer) const;
    ForumDone putInsight(const Assistant::VelmoFeedbackCandidate& candidate,
                         const QUuid& transferID, const QString& bearer,
                         Platform::CancellationToken cancellation = {}) const;
    ForumDone deleteInsight(const QUuid& transferID, const QString& bearer) const;

private:
    ForumBackendSender m_sender;
};
