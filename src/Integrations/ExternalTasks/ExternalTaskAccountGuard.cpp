/*
 * Ties a load to the local account and the provider's connections as they were when it began, so
 * that code resuming later can ask whether both still stand.
 */
#include "Integrations/ExternalTasks/ExternalTaskAccountGuard.h"

ConnectedAppID ExternalTaskAccountGuard::connectedAppID(ExternalTaskProvider provider)
{
    return provider == ExternalTaskProvider::jira ? ConnectedAppID::jira : ConnectedAppID::asana;
}

ExternalTaskAccountGuard
ExternalTaskAccountGuard::take(const ConnectedAppLifecycle& connections,
                               LocalAccountLifecycle::Snapshot localAccount,
                               ExternalTaskProvider provider)
{
    // The account id is left empty here; forAccount fills it in on a copy, so one snapshot can
    // serve several accounts.
    return {localAccount, connections.authorizationSnapshot(connectedAppID(provider)), {}};
}

ExternalTaskAccountGuard ExternalTaskAccountGuard::forAccount(const QString& account) const
{
    ExternalTaskAccountGuard guard = *this;
    guard.remoteAccountID = account;
    return guard;
}

bool ExternalTaskAccountGuard::holds() const
{
    // Either check failing ends the guard.
    return LocalAccountLifecycle::isCurrent(localAccount) &&
           authorization.isCurrent(remoteAccountID);
}
