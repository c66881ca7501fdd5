/*
 * Hands the session to the sharing service's reset preparation; the answer is true while a remote
 * deletion is still owed.
 */
#include "Sharing/ProfileUsageLocalDataHook.h"

#include "Sharing/ProfileUsageSharing.h"

ProfileUsageLocalDataHook::ProfileUsageLocalDataHook(ProfileUsageSharing& sharing,
                                                     AccountSessionController& session)
    : m_sharing(sharing), m_session(session)
{
}

QFuture<bool> ProfileUsageLocalDataHook::settleRemote()
{
    return m_sharing.prepareForLocalReset(&m_session);
}
