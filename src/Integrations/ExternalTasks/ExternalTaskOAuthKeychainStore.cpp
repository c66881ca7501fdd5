/*
 * Keeps sessions as Keychain items, the provider choosing the service and the account id the item
 * within it. save, remove and storedSessions report a Keychain failure as persistenceFailed, while
 * removeAll and sessions pass the Keychain's own error through. JSON is validated on the way back
 * only in storedSessions.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"

#include "Platform/Core/Result.h"

#include <QCollator>
#include <algorithm>

using Platform::failure;

namespace {

ExternalTaskError keychainRefused()
{
    return ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::persistenceFailed);
}

} // namespace

// Part of the key of every item stored under it: after a change, sessions saved under the old
// prefix are no longer found.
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
    // Items are returned undecoded, so one that no longer parses still counts as left over after a
    // removal.
    return m_keychain.readAll(service(provider));
}

Platform::Result<void, ExternalTaskError>
ExternalTaskOAuthKeychainStore::save(const ExternalTaskOAuthSession& session)
{
    if (!m_keychain.write(service(session.provider()), session.remoteAccountID(), session.toJson()))
        return failure(keychainRefused());
    return {};
}

Platform::Result<void, ExternalTaskError>
ExternalTaskOAuthKeychainStore::remove(ExternalTaskProvider provider,
                                       const QString& remoteAccountID)
{
    if (!m_keychain.remove(service(provider), remoteAccountID))
        return failure(keychainRefused());
    return {};
}

Platform::Result<QList<ExternalTaskOAuthSession>, ExternalTaskError>
ExternalTaskOAuthKeychainStore::storedSessions(ExternalTaskProvider provider)
{
    const auto items = m_keychain.readAll(service(provider));
    if (!items)
        return failure(keychainRefused());
    QList<ExternalTaskOAuthSession> found;
    for (const QByteArray& item : items.value()) {
        auto session = ExternalTaskOAuthSession::fromJson(item);
        // The whole list fails: a session that is kept but cannot be read would be lost
        // silently otherwise.
        if (!session)
            return failure(keychainRefused());
        // The provider inside the JSON must also match the service the item was read from;
        // otherwise the item is left out without an error.
        if (session->provider() == provider)
            found.push_back(std::move(session.value()));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Two accounts may share an e-mail; the stable sort keeps those in the order the Keychain
    // returned them.
    std::stable_sort(found.begin(), found.end(), [&collator](const auto& left, const auto& right) {
        return collator.compare(left.confirmedEmail(), right.confirmedEmail()) < 0;
    });
    return found;
}
