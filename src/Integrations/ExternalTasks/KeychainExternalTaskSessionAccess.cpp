/*
 * Reads, saves and removes OAuth sessions by running each operation through the credentials
 * object's onKeychain(). Each call builds a short-lived ExternalTaskOAuthKeychainStore around the
 * keychain it is given, so the only state kept here is the service prefix and a reference to the
 * credentials, which must outlive this object.
 */
#include "Integrations/ExternalTasks/KeychainExternalTaskSessionAccess.h"

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"

KeychainExternalTaskSessionAccess::KeychainExternalTaskSessionAccess(
    ConnectedAppCredentials& credentials, QString servicePrefix)
    : m_credentials(credentials), m_servicePrefix(std::move(servicePrefix))
{
}

QFuture<ExternalTaskSessionAccess::Sessions>
KeychainExternalTaskSessionAccess::sessions(ExternalTaskProvider provider)
{
    // The prefix is captured by value, so the queued work does not touch this object. The
    // continuation has the credentials object as its context, which delivers the result on that
    // object's thread.
    return m_credentials
        .onKeychain([prefix = m_servicePrefix, provider](Platform::Keychain& keychain) {
            return ExternalTaskOAuthKeychainStore(keychain, prefix).storedSessions(provider);
        })
        .then(&m_credentials, [](const Sessions& found) { return found; });
}

QFuture<ExternalTaskSessionAccess::Saved>
KeychainExternalTaskSessionAccess::save(const ExternalTaskOAuthSession& session)
{
    // The session is copied, as the caller's reference may have ended before the work runs.
    return m_credentials
        .onKeychain([prefix = m_servicePrefix, session](Platform::Keychain& keychain) {
            return ExternalTaskOAuthKeychainStore(keychain, prefix).save(session);
        })
        .then(&m_credentials, [](const Saved& saved) { return saved; });
}

QFuture<ExternalTaskSessionAccess::Saved>
KeychainExternalTaskSessionAccess::remove(ExternalTaskProvider provider,
                                          const QString& remoteAccountID)
{
    // Provider and account id together select the session to remove.
    return m_credentials
        .onKeychain(
            [prefix = m_servicePrefix, provider, remoteAccountID](Platform::Keychain& keychain) {
                return ExternalTaskOAuthKeychainStore(keychain, prefix)
                    .remove(provider, remoteAccountID);
            })
        .then(&m_credentials, [](const Saved& removed) { return removed; });
}
