// A directory repository whose every call waits until the test answers it, in any order, so
// the model's ordering is driven reply by reply.
#pragma once

#include "HeldBackendReplies.h"
#include "Integrations/Backend/AdminUserDirectoryRepository.h"

// The operations' names, as the fake records them.
namespace AdminCalls {
// A test uses these names to pick which held call to answer, so each must equal the name its
// method below passes to call(). Being inline, they can be defined in a header that several test
// sources include.
inline const QString session = QStringLiteral("currentSession");
inline const QString users = QStringLiteral("fetchUsers");
inline const QString accessRead = QStringLiteral("developerAccess");
inline const QString activity = QStringLiteral("fetchActivity");
inline const QString change = QStringLiteral("setDeveloperAccess");
} // namespace AdminCalls

// Each method does the same thing: it hands its name and arguments to call() and returns the
// reply, which stays open until the test answers or fails it. No result is made up here, so a test
// has to answer every step it wants to get past.
class FakeAdminDirectoryRepository final : public AdminUserDirectoryRepository,
                                           public TestSupport::HeldBackendReplies {
public:
    // Keeps the arguments of one activity call together so that a test can read them back with
    // argumentsOf, naming this type.
    struct ActivityCall {
        QUuid profileID;
        AdminUserActivityKind kind;
        std::optional<QString> cursor;
        qint64 pageSize;
    };
    // Holds what a change was sent with; the key lets a test see whether a retry repeats the same
    // request.
    struct AccessChange {
        QUuid profileID;
        bool enabled;
        qint64 expectedVersion;
        QUuid key;
    };

    ForumReply<ForumSession> currentSession() const override
    {
        return call<ForumSession>(AdminCalls::session, {});
    }
    ForumReply<AdminUserDirectoryPage> fetchUsers(const std::optional<QString>& cursor,
                                                  qint64 pageSize) const override
    {
        // The arguments are kept as a pair of the optional cursor and the page size, and a test
        // reading them back has to name that pair type.
        return call<AdminUserDirectoryPage>(AdminCalls::users, std::make_pair(cursor, pageSize));
    }
    ForumReply<AdminUserActivityPage> fetchActivity(const QUuid& profileID,
                                                    AdminUserActivityKind kind,
                                                    const std::optional<QString>& cursor,
                                                    qint64 pageSize) const override
    {
        return call<AdminUserActivityPage>(AdminCalls::activity,
                                           ActivityCall{profileID, kind, cursor, pageSize});
    }
    ForumReply<AdminDeveloperAccess> developerAccess(const QUuid& profileID) const override
    {
        return call<AdminDeveloperAccess>(AdminCalls::accessRead, profileID);
    }
    ForumReply<AdminDeveloperAccess> setDeveloperAccess(const QUuid& profileID, bool enabled,
                                                        qint64 expectedAccessVersion,
                                                        const QUuid& idempotencyKey) const override
    {
        // The name is written out here and has to stay equal to AdminCalls::change, or answers
        // given under that constant would not find this call.
        return call<AdminDeveloperAccess>(
            QStringLiteral("setDeveloperAccess"),
            AccessChange{profileID, enabled, expectedAccessVersion, idempotencyKey});
    }
};
