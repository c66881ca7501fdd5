// The backend replies of a fake repository that wait until the test answers them, in any
// order: each call is recorded with its arguments and a promise the test finishes (`answer`,
// `fail`) or drops (`cancel`), so a model's state machine is driven reply by reply. A fake
// repository derives from it and sends each operation through `call`.
#pragma once

#include "Integrations/Backend/ForumReply.h"
#include "Platform/Core/Result.h"

#include <QCoreApplication>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <any>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace TestSupport {

class HeldBackendReplies {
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

protected:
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

} // namespace TestSupport
