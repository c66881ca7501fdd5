#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"

const QString ExternalTaskOAuthKeychainStore::defaultServicePrefix =
    QStringLiteral("Brindle.Ov-Velmo.external-task-oauth.tessera-beta");

ExternalTaskOAuthKeychainStore::ExternalTaskOAuthKeychainStore(Platform::Keychain& keychain,
                                                               QString servicePrefix)
    : m_keychain(keychain), m_servicePrefix(std::move(servicePrefix))
{
}

QString ExternalTaskOAuthKeychainStore::service(ExternalTaskProvider provider) const
{
    return m_servicePrefix + QLatin1Char('.') + ExternalTaskProviders::rawValue(provider);
}

Platform::Result<void, Platform::KeychainError>
ExternalTaskOAuthKeychainStore::removeAll(ExternalTaskProvider provider)
{
    return m_keychain.removeAll(service(provider));
}

Platform::Result<QList<QByteArray>, Platform::KeychainError>
ExternalTaskOAuthKeychainStore::sessions(ExternalTaskProvider provider)
{
    return m_keychain.readAll(service(provider));
}
