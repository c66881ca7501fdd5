/*
 * Forwards each call to the sharing service, adding the account session where needed, and holds no
 * state beyond the two references.
 */
#include "Sharing/VelmoInsightSendingAccess.h"

#include "Model/Account/AccountSessionController.h"
#include "Sharing/VelmoInsightSharing.h"

VelmoInsightSendingAccess::VelmoInsightSendingAccess(VelmoInsightSharing& sharing,
                                                     AccountSessionController& session)
    : m_sharing(sharing), m_session(session)
{
}

std::optional<QUuid> VelmoInsightSendingAccess::settledProfileID() const
{
    return m_session.settledProfileID();
}

bool VelmoInsightSendingAccess::isSendingEnabled(const QUuid& profileID) const
{
    return m_sharing.isEnabled(profileID);
}

bool VelmoInsightSendingAccess::isSendingBusy() const
{
    return m_sharing.isWorking();
}

void VelmoInsightSendingAccess::send(const QUuid& candidateID)
{
    // Dropping the future does not stop the send; its outcome is read from the service's message.
    std::ignore = m_sharing.send(candidateID, m_session);
}

void VelmoInsightSendingAccess::syncPending()
{
    // Passed as a pointer because the service also accepts a missing session.
    std::ignore = m_sharing.syncPending(&m_session);
}
