// The account session's part in deleting the local account: before anything local goes, it
// signs out, revoking the forum session at the backend with the stored bearer while it is
// still there. The keyring items themselves go with the integrations' services.
#pragma once

#include "Model/Account/LocalDataHook.h"

#include <QPointer>

class AccountSession;

class AccountSessionLocalDataHook final : public LocalDataHook {
public:
    explicit AccountSessionLocalDataHook(AccountSession& session);

    QFuture<bool> settleRemote() override;

private:
    QPointer<AccountSession> m_session;
};
