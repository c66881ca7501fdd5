// What a load of one account must still find after every suspension: no local-account reset
// since it began, and the account's and the provider's connection revisions unchanged.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/ExternalTasks/ExternalTaskProvider.h"
#include "Model/Account/LocalAccountLifecycle.h"

struct ExternalTaskAccountGuard {
    LocalAccountLifecycle::Snapshot localAccount;
    ConnectedAppLifecycle::AccountAuthorizationSnapshot authorization;
    QString remoteAccountID;

    // Taken now for the provider's connections.
    static ExternalTaskAccountGuard take(const ConnectedAppLifecycle& connections,
                                         LocalAccountLifecycle::Snapshot localAccount,
                                         ExternalTaskProvider provider);
    static ConnectedAppID connectedAppID(ExternalTaskProvider provider);

    ExternalTaskAccountGuard forAccount(const QString& account) const;
    bool holds() const;
};
