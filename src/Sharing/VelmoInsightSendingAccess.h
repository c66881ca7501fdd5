// The review queue's rows reach private sending through this: the insight-sharing service over
// the account session, each send and synchronisation a task of its own that the row does not
// keep.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackSending.h"

class AccountSessionController;
class VelmoInsightSharing;

class VelmoInsightSendingAccess final : public Assistant::VelmoFeedbackSending {
public:
    // Both must outlive the access.
    VelmoInsightSendingAccess(VelmoInsightSharing& sharing, AccountSessionController& session);

    std::optional<QUuid> settledProfileID() const override;
    bool isSendingEnabled(const QUuid& profileID) const override;
    bool isSendingBusy() const override;
    void send(const QUuid& candidateID) override;
    void syncPending() override;

private:
    VelmoInsightSharing& m_sharing;
    AccountSessionController& m_session;
};
