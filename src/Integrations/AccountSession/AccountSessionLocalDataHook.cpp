#include "Integrations/AccountSession/AccountSessionLocalDataHook.h"

#include "Integrations/AccountSession/AccountSession.h"

AccountSessionLocalDataHook::AccountSessionLocalDataHook(AccountSession& session)
    : m_session(&session)
{
}

QFuture<bool> AccountSessionLocalDataHook::settleRemote()
{
    if (!m_session)
        return QtFuture::makeReadyFuture(false);
    // Nothing of the forum account is deleted here, so nothing is left pending.
    return m_session->signOutForLocalReset().then(QtFuture::Launch::Sync, [] { return false; });
}
