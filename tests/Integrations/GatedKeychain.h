// An in-memory keychain whose writes wait at a gate while it is closed, so a test can look at
// what happened before the write ends, and fail once let through when told to; its reads fail
// when told to.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <QSemaphore>
#include <atomic>

class GatedKeychain final : public Platform::Keychain {
public:
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        if (unreadable)
            return Platform::failure(Platform::KeychainError{QStringLiteral("sem resposta")});
        return inner.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        if (closed) {
            waiting = true;
            gate.acquire();
        }
        if (failing)
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return inner.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        return inner.remove(service, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        return inner.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        return inner.readAll(service);
    }

    Platform::InMemoryKeychain inner;
    std::atomic<bool> closed = true;
    std::atomic<bool> waiting = false;
    std::atomic<bool> failing = false;
    // Every read fails, as a Secret Service that cannot answer.
    std::atomic<bool> unreadable = false;
    QSemaphore gate;
};
