// A keychain with real items in memory whose chosen services fail as the Secret Service would,
// for the tests of what removes the integrations' sign-ins.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <QSet>

namespace TestSupport {

// Real items in memory; the services named fail as the Secret Service would, or keep their
// items while reporting their removal.
class ScriptedKeychain final : public Platform::Keychain {
public:
    QSet<QString> failingRemovals;
    QSet<QString> failingReads;
    // Writes to these services fail as a locked keyring's.
    QSet<QString> failingWrites;
    QSet<QString> ignoredRemovals;

    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        if (failingReads.contains(service))
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return m_items.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        if (failingWrites.contains(service))
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return m_items.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        return m_items.remove(service, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        if (failingRemovals.contains(service))
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        if (ignoredRemovals.contains(service))
            return {};
        return m_items.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        if (failingReads.contains(service))
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return m_items.readAll(service);
    }

    qsizetype itemCount(const QString& service)
    {
        auto found = m_items.readAll(service);
        return found.ok() ? found.value().size() : -1;
    }

private:
    Platform::InMemoryKeychain m_items;
};

} // namespace TestSupport
