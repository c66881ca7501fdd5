/*
 * Passes the two halves of a local data reset to the insight service: the remote part answers
 * later through a future, the local part finishes before returning.
 */
#include "Sharing/VelmoInsightLocalDataHook.h"

#include "Sharing/VelmoInsightSharing.h"

VelmoInsightLocalDataHook::VelmoInsightLocalDataHook(VelmoInsightSharing& sharing,
                                                     AccountSessionController& session)
    : m_sharing(sharing), m_session(session)
{
}

QFuture<bool> VelmoInsightLocalDataHook::settleRemote()
{
    return m_sharing.prepareForLocalReset(&m_session);
}

LocalDataErasure VelmoInsightLocalDataHook::eraseLocal()
{
    m_sharing.removeAllReceipts();
    return {};
}
