// The directory's repository where no backend may be reached (no configured client, or a
// process isolated for tests or automation): every operation refuses with `remoteUnavailable`
// and sends nothing.
#pragma once

#include "Integrations/Backend/AdminUserDirectoryRepository.h"

class UnavailableAdminUserDirectoryRepository final : public AdminUserDirectoryRepository {
public:
    ForumReply<ForumSession> currentSession() const override;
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
};
