// A forum repository whose every call waits until the test answers it, in any order: each
// call is recorded with its arguments and a promise the test finishes (`answer`, `fail`) or
// drops (`cancel`). The model's state machine is driven through it, reply by reply.
#pragma once

#include "Integrations/Backend/ForumRepository.h"

#include <QCoreApplication>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <any>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

class FakeForumRepository final : public ForumRepository {
public:
    struct Call {
        QString operation;
        // The call's arguments, as the model passed them.
        std::any arguments;
        std::shared_ptr<void> promise;
    };

    // Every call made and not yet answered, in order.
    mutable std::deque<Call> calls;
    // Every call ever made, by operation name.
    mutable QStringList log;

    int count(const QString& operation) const { return int(log.count(operation)); }
    bool waiting(const QString& operation) const
    {
        for (const Call& call : calls)
            if (call.operation == operation)
                return true;
        return false;
    }

    template <class Arguments> Arguments argumentsOf(const QString& operation, int index = 0) const
    {
        for (const Call& call : calls)
            if (call.operation == operation && index-- == 0)
                return std::any_cast<Arguments>(call.arguments);
        ADD_FAILURE() << "no call " << operation.toStdString();
        return {};
    }

    // Finishes the first waiting call of `operation` (the `index`-th) with `value`.
    template <class T> void answer(const QString& operation, T value, int index = 0)
    {
        finish<T>(operation, index, Platform::Result<T, ForumRepositoryError>(std::move(value)));
    }
    void answerDone(const QString& operation, int index = 0)
    {
        finish<void>(operation, index, Platform::Result<void, ForumRepositoryError>());
    }
    template <class T>
    void fail(const QString& operation, ForumRepositoryError::Kind kind, int index = 0)
    {
        finish<T>(operation, index,
                  Platform::Result<T, ForumRepositoryError>(
                      Platform::failure(ForumRepositoryError::of(kind))));
    }
    void cancel(const QString& operation, int index = 0)
    {
        // A promise dropped unfinished cancels its future.
        take(operation, index);
        settle();
    }

    // Lets the model's continuations, queued on the main thread, run.
    static void settle()
    {
        for (int pass = 0; pass < 12; ++pass)
            QCoreApplication::processEvents();
    }

    ForumReply<ForumSession> currentSession() const override
    {
        return call<ForumSession>(QStringLiteral("currentSession"), {});
    }
    ForumReply<ForumPolicyStatus> acceptCurrentPolicies(const QString& disclosure,
                                                        const QString& rules,
                                                        const QUuid& key) const override
    {
        return call<ForumPolicyStatus>(QStringLiteral("acceptCurrentPolicies"),
                                       std::make_tuple(disclosure, rules, key));
    }
    ForumReply<ForumPostPage>
    fetchPosts(const ForumPostQuery& query,
               const std::optional<ForumPageCursor>& cursor) const override
    {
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
        return call<ForumPostSubmission>(QStringLiteral("updatePost"), std::make_pair(id, update));
    }
    ForumDone deletePost(const QUuid& id, qint64 version) const override
    {
        return call<void>(QStringLiteral("deletePost"), std::make_pair(id, version));
    }
    ForumReply<ForumComment> createComment(const QUuid& postID,
                                           const ForumCommentDraft& draft) const override
    {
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
        return call<ForumPostDetail>(QStringLiteral("fetchModerationContext"), id);
    }
    ForumReply<ForumModerationAction>
    performModeration(const ForumModerationRequest& request) const override
    {
        return call<ForumModerationAction>(QStringLiteral("performModeration"), request);
    }

private:
    template <class T> ForumReply<T> call(const QString& operation, std::any arguments) const
    {
        auto promise = std::make_shared<QPromise<Platform::Result<T, ForumRepositoryError>>>();
        promise->start();
        auto future = promise->future();
        calls.push_back({operation, std::move(arguments), promise});
        log << operation;
        return future;
    }

    std::shared_ptr<void> take(const QString& operation, int index)
    {
        for (auto it = calls.begin(); it != calls.end(); ++it)
            if (it->operation == operation && index-- == 0) {
                std::shared_ptr<void> promise = it->promise;
                calls.erase(it);
                return promise;
            }
        ADD_FAILURE() << "no waiting call " << operation.toStdString();
        return {};
    }

    template <class T>
    void finish(const QString& operation, int index,
                Platform::Result<T, ForumRepositoryError> result)
    {
        auto taken = take(operation, index);
        if (!taken)
            return;
        auto* promise =
            static_cast<QPromise<Platform::Result<T, ForumRepositoryError>>*>(taken.get());
        promise->addResult(std::move(result));
        promise->finish();
        settle();
    }
};
