// A forum repository whose every call waits until the test answers it, in any order: each
// call is recorded with its arguments and a promise the test finishes (`answer`, `fail`) or
// drops (`cancel`). The model's state machine is driven through it, reply by reply.
#pragma once

#include "HeldBackendReplies.h"
#include "Integrations/Backend/ForumRepository.h"

// Every override does the same: it hands `call` its own name and its arguments packed into one
// value, and returns the pending reply. No argument is `{}`, a single one goes as it is, two make
// a pair and three a tuple. A test that reads a call back depends on that name and that packed
// type, so changing either here means changing the tests too.
class FakeForumRepository final : public ForumRepository, public TestSupport::HeldBackendReplies {
public:
    ForumReply<ForumSession> currentSession() const override
    {
        return call<ForumSession>(QStringLiteral("currentSession"), {});
    }
    ForumReply<ForumPolicyStatus> acceptCurrentPolicies(const QString& disclosure,
                                                        const QString& rules,
                                                        const QUuid& key) const override
    {
        // Both texts are QStrings, so swapping them would still compile; disclosure comes first,
        // then rules, then the key.
        return call<ForumPolicyStatus>(QStringLiteral("acceptCurrentPolicies"),
                                       std::make_tuple(disclosure, rules, key));
    }
    ForumReply<ForumPostPage>
    fetchPosts(const ForumPostQuery& query,
               const std::optional<ForumPageCursor>& cursor) const override
    {
        // make_pair copies its arguments, so the record stays valid after the caller's query is
        // gone. The cursor stays optional, which keeps a call without one distinct from a call
        // with one.
        return call<ForumPostPage>(QStringLiteral("fetchPosts"), std::make_pair(query, cursor));
    }
    ForumReply<ForumPostDetail> fetchPost(const QUuid& id) const override
    {
        return call<ForumPostDetail>(QStringLiteral("fetchPost"), id);
    }
    ForumReply<ForumPostSubmission> createPost(const ForumPostDraft& draft) const override
    {
        return call<ForumPostSubmission>(QStringLiteral("createPost"), draft);
    }
    ForumReply<ForumPostSubmission> updatePost(const QUuid& id,
                                               const ForumPostUpdate& update) const override
    {
        // The id comes first in every pair that has one, followed by the change or the version.
        return call<ForumPostSubmission>(QStringLiteral("updatePost"), std::make_pair(id, update));
    }
    ForumDone deletePost(const QUuid& id, qint64 version) const override
    {
        // A `void` call is finished without a value. The version is recorded too, so a test can
        // tell which one the delete was meant for.
        return call<void>(QStringLiteral("deletePost"), std::make_pair(id, version));
    }
    ForumReply<ForumComment> createComment(const QUuid& postID,
                                           const ForumCommentDraft& draft) const override
    {
        // This id is the post's, whereas updateComment and deleteComment record the comment's own.
        return call<ForumComment>(QStringLiteral("createComment"), std::make_pair(postID, draft));
    }
    ForumReply<ForumComment> updateComment(const QUuid& id,
                                           const ForumCommentUpdate& update) const override
    {
        return call<ForumComment>(QStringLiteral("updateComment"), std::make_pair(id, update));
    }
    ForumDone deleteComment(const QUuid& id, qint64 version) const override
    {
        return call<void>(QStringLiteral("deleteComment"), std::make_pair(id, version));
    }
    ForumReply<ForumReactionSummary> setReaction(const ForumTarget& target, ForumReactionType type,
                                                 bool isActive, const QUuid&) const override
    {
        // The last argument, a QUuid, is left unnamed and out of the record; a test sees target,
        // type and state only. acceptCurrentPolicies, by contrast, does record its key.
        return call<ForumReactionSummary>(QStringLiteral("setReaction"),
                                          std::make_tuple(target, type, isActive));
    }
    ForumDone report(const ForumTarget& target, const ForumReportDraft& draft) const override
    {
        return call<void>(QStringLiteral("report"), std::make_pair(target, draft));
    }
    ForumDone blockUser(const QUuid& id) const override
    {
        return call<void>(QStringLiteral("blockUser"), id);
    }
    ForumDone unblockUser(const QUuid& id) const override
    {
        // Same argument and reply type as blockUser, so only the name tells the two apart.
        return call<void>(QStringLiteral("unblockUser"), id);
    }
    ForumReply<std::vector<BlockedForumUser>> blockedUsers() const override
    {
        return call<std::vector<BlockedForumUser>>(QStringLiteral("blockedUsers"), {});
    }
    ForumReply<std::vector<ForumModerationCase>>
    fetchModerationQueue(const ForumModerationQuery& query) const override
    {
        return call<std::vector<ForumModerationCase>>(QStringLiteral("fetchModerationQueue"),
                                                      query);
    }
    ForumReply<std::vector<ForumModerationAction>> fetchModerationHistory() const override
    {
        return call<std::vector<ForumModerationAction>>(QStringLiteral("fetchModerationHistory"),
                                                        {});
    }
    ForumReply<ForumPostDetail> fetchModerationContext(const QUuid& id) const override
    {
        // Replies with the same type as fetchPost but under its own name, so a test can hold both
        // for one post and answer them separately.
        return call<ForumPostDetail>(QStringLiteral("fetchModerationContext"), id);
    }
    ForumReply<ForumModerationAction>
    performModeration(const ForumModerationRequest& request) const override
    {
        return call<ForumModerationAction>(QStringLiteral("performModeration"), request);
    }
};
