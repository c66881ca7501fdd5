// What the forum screens ask of the backend. ForumAPIClient is the live implementation; a
// screen holds this interface. Idempotency keys come from the caller's drafts and requests
// (and a fresh one per reaction toggle), so a repeated write repeats its key.
#pragma once

#include "Integrations/Backend/ForumAccountRecords.h"
#include "Integrations/Backend/ForumCommentDraft.h"
#include "Integrations/Backend/ForumCommentUpdate.h"
#include "Integrations/Backend/ForumModerationAction.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumModerationQuery.h"
#include "Integrations/Backend/ForumModerationRequest.h"
#include "Integrations/Backend/ForumPostDetail.h"
#include "Integrations/Backend/ForumPostDraft.h"
#include "Integrations/Backend/ForumPostPage.h"
#include "Integrations/Backend/ForumPostQuery.h"
#include "Integrations/Backend/ForumPostSubmission.h"
#include "Integrations/Backend/ForumPostUpdate.h"
#include "Integrations/Backend/ForumReply.h"
#include "Integrations/Backend/ForumReportDraft.h"
#include "Integrations/Backend/ForumSession.h"
#include "Integrations/Backend/ForumTarget.h"

#include <vector>

// Each operation returns a future at once and reports failure inside the result as a
// ForumRepositoryError, so callers handle one error type throughout. Operations with nothing to
// return answer ForumDone. The methods are const: an implementation changes the backend's state,
// not its own visible state.
class ForumRepository {
public:
    virtual ~ForumRepository() = default;

    virtual ForumReply<ForumSession> currentSession() const = 0;
    // The caller names both versions being accepted. The answer is a policy status, the same type
    // ForumSession::assembled takes to decide between read-only and full capabilities.
    virtual ForumReply<ForumPolicyStatus>
    acceptCurrentPolicies(const QString& disclosureVersion, const QString& rulesVersion,
                          const QUuid& idempotencyKey) const = 0;
    // Without a cursor the request names no position to continue from; with one it does.
    virtual ForumReply<ForumPostPage>
    fetchPosts(const ForumPostQuery& query, const std::optional<ForumPageCursor>& cursor) const = 0;
    virtual ForumReply<ForumPostDetail> fetchPost(const QUuid& id) const = 0;
    virtual ForumReply<ForumPostSubmission> createPost(const ForumPostDraft& draft) const = 0;
    virtual ForumReply<ForumPostSubmission> updatePost(const QUuid& id,
                                                       const ForumPostUpdate& update) const = 0;
    // Deletion carries the version the caller holds, not an idempotency key.
    virtual ForumDone deletePost(const QUuid& id, qint64 expectedVersion) const = 0;
    virtual ForumReply<ForumComment> createComment(const QUuid& postID,
                                                   const ForumCommentDraft& draft) const = 0;
    virtual ForumReply<ForumComment> updateComment(const QUuid& id,
                                                   const ForumCommentUpdate& update) const = 0;
    virtual ForumDone deleteComment(const QUuid& id, qint64 expectedVersion) const = 0;
    // isActive states the wanted end state instead of asking for a flip, so repeating a call with
    // the same key asks for the same thing. The answer holds the counts and the member's own
    // kinds.
    virtual ForumReply<ForumReactionSummary> setReaction(const ForumTarget& target,
                                                         ForumReactionType type, bool isActive,
                                                         const QUuid& idempotencyKey) const = 0;
    // The key travels inside the draft. Retry with the same draft or a copy of it: a newly built
    // draft gets another key, although it compares equal when reason and details match.
    virtual ForumDone report(const ForumTarget& target, const ForumReportDraft& draft) const = 0;
    virtual ForumDone blockUser(const QUuid& id) const = 0;
    virtual ForumDone unblockUser(const QUuid& id) const = 0;
    virtual ForumReply<std::vector<BlockedForumUser>> blockedUsers() const = 0;
    virtual ForumReply<std::vector<ForumModerationCase>>
    fetchModerationQueue(const ForumModerationQuery& query) const = 0;
    virtual ForumReply<std::vector<ForumModerationAction>> fetchModerationHistory() const = 0;
    // Takes the id of a moderation case, not of a post, yet answers with a post's detail.
    virtual ForumReply<ForumPostDetail> fetchModerationContext(const QUuid& caseID) const = 0;
    virtual ForumReply<ForumModerationAction>
    performModeration(const ForumModerationRequest& request) const = 0;
};
