// The Jira and Asana sessions in the Keychain: one generic password per remote account,
// under the service `servicePrefix` + "." + the provider's raw value, the account being the
// remote account's id.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSessionStoring.h"
#include "Platform/Keychain/Keychain.h"

class ExternalTaskOAuthKeychainStore final : public ExternalTaskOAuthSessionStoring {
public:
    // The prefix the application keeps its sessions under.
    static const QString defaultServicePrefix;

    ExternalTaskOAuthKeychainStore(Platform::Keychain& keychain, QString servicePrefix);

    QString service(ExternalTaskProvider provider) const;

    Platform::Result<void, Platform::KeychainError>
    removeAll(ExternalTaskProvider provider) override;
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    sessions(ExternalTaskProvider provider) override;

    // Replaces the account's item, or adds it.
    Platform::Result<void, ExternalTaskError> save(const ExternalTaskOAuthSession& session);
    // Removing an account without an item succeeds.
    Platform::Result<void, ExternalTaskError> remove(ExternalTaskProvider provider,
                                                     const QString& remoteAccountID);
    // The provider's sessions by confirmed e-mail, ignoring case; one item that no longer
    // passes validation fails the whole list.
    Platform::Result<QList<ExternalTaskOAuthSession>, ExternalTaskError>
    storedSessions(ExternalTaskProvider provider);

private:
    Platform::Keychain& m_keychain;
    QString m_servicePrefix;
};
