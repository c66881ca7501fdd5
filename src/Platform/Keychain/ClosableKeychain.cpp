/*
 * Forwards each call to another keychain until a flag is set, and from then on answers with an
 * error without touching that keychain. The flag is never cleared. Each call tests it once on
 * entry, so one already past the test still goes through.
 */
#include "Platform/Keychain/ClosableKeychain.h"

#include "Platform/Core/Result.h"

namespace Platform {

namespace {

KeychainError closed()
{
    return {QStringLiteral("O chaveiro do sistema não está mais disponível: o Orv-Velmo está "
                           "fechando.")};
}

} // namespace

// Only a reference is kept, so `open` must outlive this object.
ClosableKeychain::ClosableKeychain(Keychain& open) : m_open(open) {}

Result<std::optional<QByteArray>, KeychainError> ClosableKeychain::read(const QString& service,
                                                                        const QString& account)
{
    if (m_closed)
        return failure(closed());
    return m_open.read(service, account);
}

Result<void, KeychainError> ClosableKeychain::write(const QString& service, const QString& account,
                                                    const QByteArray& data)
{
    if (m_closed)
        return failure(closed());
    return m_open.write(service, account, data);
}

Result<void, KeychainError> ClosableKeychain::remove(const QString& service, const QString& account)
{
    if (m_closed)
        return failure(closed());
    return m_open.remove(service, account);
}

Result<void, KeychainError> ClosableKeychain::removeAll(const QString& service)
{
    if (m_closed)
        return failure(closed());
    return m_open.removeAll(service);
}

Result<QList<QByteArray>, KeychainError> ClosableKeychain::readAll(const QString& service)
{
    if (m_closed)
        return failure(closed());
    return m_open.readAll(service);
}

// Overridden because the interface's default would answer true without asking the wrapped keychain
// or testing the flag.
Result<bool, KeychainError> ClosableKeychain::unlock()
{
    if (m_closed)
        return failure(closed());
    return m_open.unlock();
}

// Does not wait for calls under way; a second call changes nothing.
void ClosableKeychain::close()
{
    m_closed = true;
}

} // namespace Platform
