// A keychain that lives as long as its owner and never leaves the process: what an isolated
// process and the tests use. Safe from any thread.
#pragma once

#include "Platform/Keychain/Keychain.h"

#include <QHash>
#include <QPair>
#include <mutex>

namespace Platform {

class InMemoryKeychain final : public Keychain {
public:
    Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                          const QString& account) override;
    Result<void, KeychainError> write(const QString& service, const QString& account,
                                      const QByteArray& data) override;
    Result<void, KeychainError> remove(const QString& service, const QString& account) override;
    Result<void, KeychainError> removeAll(const QString& service) override;
    Result<QList<QByteArray>, KeychainError> readAll(const QString& service) override;

private:
    std::mutex m_lock;
    QHash<QPair<QString, QString>, QByteArray> m_items;
};

} // namespace Platform
