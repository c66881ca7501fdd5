// What the owner's user directory asks of the backend; ForumAPIClient is the live
// implementation. The client checks no role: the backend refuses what the session may not do.
#pragma once

#include "Integrations/Backend/AdminDirectoryRecords.h"
#include "Integrations/Backend/ForumReply.h"
#include "Integrations/Backend/ForumSession.h"

class AdminUserDirectoryRepository {
public:
    virtual ~AdminUserDirectoryRepository() = default;

    virtual ForumReply<ForumSession> currentSession() const = 0;
    virtual ForumReply<AdminUserDirectoryPage> fetchUsers(const std::optional<QString>& cursor,
                                                          qint64 pageSize) const = 0;
    virtual ForumReply<AdminUserActivityPage> fetchActivity(const QUuid& profileID,
                                                            AdminUserActivityKind kind,
                                                            const std::optional<QString>& cursor,
                                                            qint64 pageSize) const = 0;
    virtual ForumReply<AdminDeveloperAccess> developerAccess(const QUuid& profileID) const = 0;
    virtual ForumReply<AdminDeveloperAccess>
    setDeveloperAccess(const QUuid& profileID, bool enabled, qint64 expectedAccessVersion,
                       const QUuid& idempotencyKey) const = 0;
};
