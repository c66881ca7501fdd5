// Another keychain's calls until `close()`; from then on every call fails at once. What a worker
// holds so that the calls queued behind its owner's end never reach the keyring (and never
// raise an unlock prompt). Safe from any thread.
#pragma once

#include "Platform/Keychain/Keychain.h"

#include <atomic>

namespace Platform {

class ClosableKeychain final : public Keychain {
public:
    explicit ClosableKeychain(Keychain& open);

    Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                          const QString& account) override;
    Result<void, KeychainError> write(const QString& service, const QString& account,
                                      const QByteArray& data) override;
    Result<void, KeychainError> remove(const QString& service, const QString& account) override;
    Result<void, KeychainError> removeAll(const QString& service) override;
    Result<QList<QByteArray>, KeychainError> readAll(const QString& service) override;
    Result<bool, KeychainError> unlock() override;

    void close();

private:
    Keychain& m_open;
    std::atomic<bool> m_closed{false};
};

} // namespace Platform
