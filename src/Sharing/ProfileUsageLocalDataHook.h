// Usage sharing's part in deleting the local account: before anything local goes, the settled
// profile's shared totals are marked for deletion and the deletion is tried; the receipts go
// with the preferences. A deletion that could not be sent waits for the same account's next
// sign-in, and the final message says so.
#pragma once

#include "Model/Account/LocalDataHook.h"

class AccountSessionController;
class ProfileUsageSharing;

class ProfileUsageLocalDataHook final : public LocalDataHook {
public:
    static inline const QString pendingRemainder = QStringLiteral(
        " A exclusão dos totais de uso remotos será repetida no próximo login da mesma conta.");

    // Both must outlive the hook.
    ProfileUsageLocalDataHook(ProfileUsageSharing& sharing, AccountSessionController& session);

    QFuture<bool> settleRemote() override;
    QString remoteDeletionPendingRemainder() const override { return pendingRemainder; }

private:
    ProfileUsageSharing& m_sharing;
    AccountSessionController& m_session;
};
