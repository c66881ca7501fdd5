// Insight sharing's part in deleting the local account: before anything local goes, the
// settled profile's consent is revoked and its sent ideas deleted, or left pending for the same
// account's next sign-in (the deletion suite outlives the reset); once the store is erased, the
// consent receipts go.
#pragma once

#include "Model/Account/LocalDataHook.h"

class AccountSessionController;
class VelmoInsightSharing;

class VelmoInsightLocalDataHook final : public LocalDataHook {
public:
    static inline const QString pendingRemainder = QStringLiteral(
        " A exclusao das ideias remotas sera repetida no proximo login da mesma conta.");

    // Both must outlive the hook.
    VelmoInsightLocalDataHook(VelmoInsightSharing& sharing, AccountSessionController& session);

    QFuture<bool> settleRemote() override;
    QString remoteDeletionPendingRemainder() const override { return pendingRemainder; }
    LocalDataErasure eraseLocal() override;

private:
    VelmoInsightSharing& m_sharing;
    AccountSessionController& m_session;
};
