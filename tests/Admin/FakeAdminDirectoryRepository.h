// A directory repository whose every call waits until the test answers it, in any order: each
// call is recorded with its arguments and a promise the test finishes (`answer`, `fail`) or
// drops (`cancel`), so the model's ordering is driven reply by reply.
#pragma once

#include "Integrations/Backend/AdminUserDirectoryRepository.h"

#include <QCoreApplication>
#include <QPromise>
#include <QStringList>
#include <any>
#include <deque>
#include <gtest/gtest.h>

// The operations' names, as the fake records them.
namespace AdminCalls {
inline const QString session = QStringLiteral("currentSession");
inline const QString users = QStringLiteral("fetchUsers");
inline const QString accessRead = QStringLiteral("developerAccess");
inline const QString activity = QStringLiteral("fetchActivity");
inline const QString change = QStringLiteral("setDeveloperAccess");
} // namespace AdminCalls

class FakeAdminDirectoryRepository final : public AdminUserDirectoryRepository {
public:
    struct Call {
        QString operation;
        std::any arguments;
        std::shared_ptr<void> promise;
    };
    struct ActivityCall {
        QUuid profileID;
        AdminUserActivityKind kind;
        std::optional<QString> cursor;
        qint64 pageSize;
    };
    struct AccessChange {
        QUuid profileID;
        bool enabled;
        qint64 expectedVersion;
        QUuid key;
    };

    mutable std::deque<Call> calls;
    mutable QStringList log;

    int count(const QString& operation) const { return int(log.count(operation)); }
    bool waiting(const QString& operation) const
    {
        return std::ranges::any_of(calls, [&](const Call& call) { return call.operation == operation; });
    }
    template <class Arguments> Arguments argumentsOf(const QString& operation, int index = 0) const
    {
        for (const Call& call : calls)
            if (call.operation == operation && index-- == 0)
                return std::any_cast<Arguments>(call.arguments);
        ADD_FAILURE() << "no call " << operation.toStdString();
        return {};
    }

    template <class T> void answer(const QString& operation, T value, int index = 0)
    {
        finish<T>(operation, index, Platform::Result<T, ForumRepositoryError>(std::move(value)));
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
        take(operation, index);
        settle();
    }
    static void settle()
    {
        for (int pass = 0; pass < 12; ++pass)
            QCoreApplication::processEvents();
    }

    ForumReply<ForumSession> currentSession() const override
    {
        return call<ForumSession>(QStringLiteral("currentSession"), {});
    }
    ForumReply<AdminUserDirectoryPage> fetchUsers(const std::optional<QString>& cursor,
                                                  qint64 pageSize) const override
    {
        return call<AdminUserDirectoryPage>(QStringLiteral("fetchUsers"),
                                            std::make_pair(cursor, pageSize));
    }
    ForumReply<AdminUserActivityPage> fetchActivity(const QUuid& profileID,
                                                    AdminUserActivityKind kind,
                                                    const std::optional<QString>& cursor,
                                                    qint64 pageSize) const override
    {
        return call<AdminUserActivityPage>(QStringLiteral("fetchActivity"),
                                           ActivityCall{profileID, kind, cursor, pageSize});
    }
    ForumReply<AdminDeveloperAccess> developerAccess(const QUuid& profileID) const override
    {
        return call<AdminDeveloperAccess>(QStringLiteral("developerAccess"), profileID);
    }
    ForumReply<AdminDeveloperAccess> setDeveloperAccess(const QUuid& profileID, bool enabled,
                                                        qint64 expectedAccessVersion,
                                                        const QUuid& idempotencyKey) const override
    {
        return call<AdminDeveloperAccess>(
            QStringLiteral("setDeveloperAccess"),
            AccessChange{profileID, enabled, expectedAccessVersion, idempotencyKey});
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
    void finish(const QString& operation, int index, Platform::Result<T, ForumRepositoryError> result)
    {
        auto taken = take(operation, index);
        if (!taken)
            return;
        auto* promise = static_cast<QPromise<Platform::Result<T, ForumRepositoryError>>*>(taken.get());
        promise->addResult(std::move(result));
        promise->finish();
        settle();
    }
};
