// The sessions in the Keychain, each call run on the credentials' worker so that the GUI
// never waits on the Secret Service.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskSessionAccess.h"

class ConnectedAppCredentials;

class KeychainExternalTaskSessionAccess final : public ExternalTaskSessionAccess {
public:
    // `credentials` must outlive this object.
    KeychainExternalTaskSessionAccess(ConnectedAppCredentials& credentials, QString servicePrefix);

    QFuture<Sessions> sessions(ExternalTaskProvider provider) override;
    QFuture<Saved> save(const ExternalTaskOAuthSession& session) override;
    QFuture<Saved> remove(ExternalTaskProvider provider, const QString& remoteAccountID) override;

private:
    ConnectedAppCredentials& m_credentials;
    QString m_servicePrefix;
};
