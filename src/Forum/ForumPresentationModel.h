// The one model behind the forum's screens: the session, the feed with its filter and pages,
// the open post, and every operation a screen starts on them. It holds all of it in memory only
// and reaches the backend only through the repository. Its operations never fail: a failure
// becomes a phase or one line of `transientMessage`, and a false or absent result.
//
// Replies are ordered by request tokens, never by cancelling: the feed's token (and the filter
// the request was made under) and the open post's token are renewed by whatever starts a load
// or discards what a load would fill, and a reply under an older one is dropped; the moderation
// queue and a case's context have tokens of their own. A private bug report never stays in the
// feed, the open post or a case's context of a session that may not read it.
#pragma once

#include "Forum/ForumDetailPhase.h"
#include "Forum/ForumFilterKey.h"
#include "Forum/ForumLoadPhase.h"
#include "Forum/ForumModerationPhase.h"
#include "Integrations/Backend/ForumRepository.h"

#include <QFuture>
#include <QObject>
#include <QUuid>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Platform {
class Clock;
}

class ForumPresentationModel final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 pageSize = 12;

    ForumPresentationModel(const ForumRepository& repository, const Platform::Clock& clock,
                           QObject* parent = nullptr);

    const ForumSession& session() const { return m_session; }
    const ForumLoadPhase& phase() const { return m_phase; }
    const ForumDetailPhase& detailPhase() const { return m_detailPhase; }
    const std::vector<ForumPost>& posts() const { return m_posts; }
    const std::optional<ForumPostDetail>& selectedDetail() const { return m_selectedDetail; }
    const QString& searchText() const { return m_searchText; }
    std::optional<ForumCategory> selectedCategory() const { return m_selectedCategory; }
    ForumSort selectedSort() const { return m_selectedSort; }
    const std::optional<ForumPageCursor>& nextCursor() const { return m_nextCursor; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    const std::optional<QString>& transientMessage() const { return m_transientMessage; }
    bool isAcceptingPolicies() const { return m_isAcceptingPolicies; }
    const ForumModerationPhase& moderationPhase() const { return m_moderationPhase; }
    const std::vector<ForumModerationCase>& moderationCases() const { return m_moderationCases; }
    const std::vector<ForumModerationAction>& moderationHistory() const
    {
        return m_moderationHistory;
    }
    const std::optional<ForumPostDetail>& moderationContext() const { return m_moderationContext; }
    const ForumDetailPhase& moderationContextPhase() const { return m_moderationContextPhase; }

    // The filter bar's fields, and the message the window shows and clears.
    void setSearchText(const QString& text);
    void setSelectedCategory(std::optional<ForumCategory> category);
    void setSelectedSort(ForumSort sort);
    void setTransientMessage(const std::optional<QString>& message);

    ForumFilterKey filterKey() const;
    ForumPostQuery query() const;
    bool participationIsSuspended() const;
    bool isOwnContent(const QUuid& authorID) const;
    // Whether the session's profile may read private bug reports.
    bool canReadBugs() const;

    // The session and the first page of the feed, under the filter as it is now.
    QFuture<void> reload();
    // Empties the feed at once when the filter no longer matches the loaded posts.
    void beginFilterTransition();
    // The next page, when `post` is the last one loaded and there is one to fetch.
    QFuture<void> loadMoreIfNeeded(const ForumPost& post);
    // True when participation was released.
    QFuture<bool> acceptCurrentPolicies();
    void clearDetail();

    // Shows the switched reaction at once; the backend's answer then replaces it, and a failure
    // restores the last answer, unless a later switch of the same target was made meanwhile.
    QFuture<void> toggleReaction(const ForumTarget& target, ForumReactionType type,
                                 const ForumReactionSummary& current);

    QFuture<void> loadDetail(const QUuid& id);
    // Present exactly when the backend took the post; a bug report comes back as a receipt.
    QFuture<std::optional<ForumPostSubmission>> savePost(const ForumPostDraft& draft,
                                                         const std::optional<ForumPost>& editing);
    QFuture<bool> updateComment(const ForumComment& comment, const QString& body);
    QFuture<bool> createComment(const QUuid& postID, const ForumCommentDraft& draft);
    QFuture<bool> submitReport(const ForumTarget& target, const ForumReportDraft& draft);
    QFuture<bool> deletePost(const ForumPost& post);
    QFuture<bool> deleteComment(const ForumComment& comment);
    QFuture<bool> block(const ForumPublicAuthor& author);

    // The report queue under `query`, then the audit history when the session may read it.
    QFuture<void> loadModeration(const ForumModerationQuery& query);
    // The reported post of one case with its comments; the backend decides who may read it.
    QFuture<void> loadModerationContext(const QUuid& caseID);
    // True when the backend applied the action; the queue (under `query`), the feed and the open
    // post are then reloaded. A refused session loses the queue; any other failure leaves the
    // queue as it was and says why, so the moderator can retry from the same sheet.
    QFuture<bool> performModeration(const ForumModerationRequest& request,
                                    const ForumModerationQuery& query);
    // The console's closing: the queue, the history and the context back to empty and idle, and
    // replies still in flight dropped.
    void resetModeration();
    // An action sheet's closing: its context back to empty and idle, a late reply dropped.
    void resetModerationContext();

    static QString message(const ForumRepositoryError& error) { return error.description(); }
    // A refusal of the session itself: no configured or approved backend, no right, no
    // sign-in, or a suspension.
    static bool isAuthorizationFailure(const ForumRepositoryError& error);

signals:
    // Any field a screen reads but the transient message.
    void changed();
    void filterKeyChanged();
    void transientMessageChanged();

private:
    static inline const QString notOpenableText =
        QStringLiteral("Sua sessão não pode abrir este conteúdo.");

    struct FeedRequest {
        QUuid token;
        ForumFilterKey key;
        ForumPostQuery query;
    };
    // The reaction switches in flight on one target: the latest one's ticket, and the summary
    // the backend last confirmed, which a failure of that latest switch restores.
    struct ReactionFlight {
        quint64 latest = 0;
        int inFlight = 0;
        ForumReactionSummary confirmed;
    };
    using TargetKey = std::pair<ForumTargetKind, QUuid>;

    bool isCurrent(const FeedRequest& request) const;
    void firstPageArrived(const FeedRequest& request, const ForumPostPage& page);
    void handleFeed(const ForumRepositoryError& error, const ForumFilterKey& requestedKey);
    void purgeUnreadablePrivateContent();
    bool isUnreadable(const ForumPost& post) const;
    std::optional<QUuid> openPostID() const;
    void clearOpenDetail();
    void removePosts(const QUuid& id);
    // A refusal of the session lowers it until the next reload: a suspension to reading only,
    // every other refusal to the signed-out session. False, and nothing changed, otherwise.
    bool lowerSession(const ForumRepositoryError& error);
    void clearModeration();
    void clearModerationContext();
    // A refused queue, context or action: the queue and context go, the session is lowered as
    // the error says, and the queue's phase shows the error.
    void handleModerationFailure(const ForumRepositoryError& error);

    std::optional<ForumReactionSummary> currentReactionSummary(const ForumTarget& target) const;
    void applyReactionSummary(const ForumReactionSummary& summary, const ForumTarget& target);
    void replacePost(const ForumPost& post, bool insertsAtFront);
    void replaceComment(const ForumComment& comment);
    // Finishes a private outcome of a save: the post leaves the feed and the open post.
    void dropPrivatePost(const QUuid& id);
    // Awaits a reload, then leaves `text` as the feedback line and runs `finished`.
    void reloadThenSay(const QString& text, std::function<void()> finished);

    void setPhase(const ForumLoadPhase& phase);
    void say(const QString& text);
    void notify() { emit changed(); }

    const ForumRepository& m_repository;
    const Platform::Clock& m_clock;
    QUuid m_feedGeneration = QUuid::createUuid();
    QUuid m_detailGeneration = QUuid::createUuid();
    QUuid m_moderationGeneration = QUuid::createUuid();
    QUuid m_moderationContextGeneration = QUuid::createUuid();
    std::optional<ForumFilterKey> m_loadedFilterKey;
    ForumSession m_session = ForumSession::anonymous();
    ForumLoadPhase m_phase;
    ForumDetailPhase m_detailPhase;
    std::vector<ForumPost> m_posts;
    std::optional<ForumPostDetail> m_selectedDetail;
    ForumModerationPhase m_moderationPhase;
    std::vector<ForumModerationCase> m_moderationCases;
    std::vector<ForumModerationAction> m_moderationHistory;
    std::optional<ForumPostDetail> m_moderationContext;
    ForumDetailPhase m_moderationContextPhase;
    QString m_searchText;
    std::optional<ForumCategory> m_selectedCategory;
    ForumSort m_selectedSort = ForumSort::recent;
    std::optional<ForumPageCursor> m_nextCursor;
    bool m_isLoadingMore = false;
    std::optional<QString> m_transientMessage;
    bool m_isAcceptingPolicies = false;
    std::map<TargetKey, ReactionFlight> m_reactionFlights;
    quint64 m_reactionTickets = 0;
};
