// A keychain whose store is locked, as the Secret Service is before the user's first unlock:
// every unlock is one prompt, counted and answered with `unlocks`; items are readable only
// once unlocked, and every read is counted. The items themselves are kept in memory.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <atomic>

class LockedKeychain final : public Platform::Keychain {
public:
    using Read = Platform::Result<std::optional<QByteArray>, Platform::KeychainError>;
    using ReadAll = Platform::Result<QList<QByteArray>, Platform::KeychainError>;
    using Change = Platform::Result<void, Platform::KeychainError>;

    Read read(const QString& service, const QString& account) override
    {
        ++reads;
        if (!open)
            return std::optional<QByteArray>();
        return items.read(service, account);
    }
    Change write(const QString& service, const QString& account, const QByteArray& data) override
    {
        return items.write(service, account, data);
    }
    Change remove(const QString& service, const QString& account) override
    {
        return items.remove(service, account);
    }
    Change removeAll(const QString& service) override { return items.removeAll(service); }
    ReadAll readAll(const QString& service) override
    {
        ++reads;
        if (!open)
            return QList<QByteArray>();
        return items.readAll(service);
    }
    Platform::Result<bool, Platform::KeychainError> unlock() override
    {
        if (gone)
            return Platform::failure(
                Platform::KeychainError{QStringLiteral("nenhum serviço de chaveiro")});
        ++prompts;
        open = open || unlocks;
        return bool(open);
    }

    Platform::InMemoryKeychain items;
    std::atomic<bool> unlocks = false;
    // No keyring service answers at all, as on a session without one.
    std::atomic<bool> gone = false;
    std::atomic<bool> open = false;
    std::atomic<int> prompts = 0;
    std::atomic<int> reads = 0;
};
