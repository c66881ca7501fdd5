// The Jira and Asana sessions in the Keychain: one generic password per remote account,
// under the service `servicePrefix` + "." + the provider's raw value.
#pragma once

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

private:
    Platform::Keychain& m_keychain;
    QString m_servicePrefix;
};
