/*
 * Keeps items in a hash keyed by service and account together, under one mutex that each method
 * here holds until it returns. None of them produces an error. Unlocking is left to the
 * interface's default, which answers true.
 */
#include "Platform/Keychain/InMemoryKeychain.h"

#include "Platform/Core/Result.h"

namespace Platform {

Result<std::optional<QByteArray>, KeychainError> InMemoryKeychain::read(const QString& service,
                                                                        const QString& account)
{
    const std::lock_guard lock(m_lock);
    const auto found = m_items.constFind({service, account});
    // An absent item is a success with no value, distinct from an item stored with empty data.
    if (found == m_items.constEnd())
        return std::optional<QByteArray>();
    return std::optional<QByteArray>(*found);
}

Result<void, KeychainError> InMemoryKeychain::write(const QString& service, const QString& account,
                                                    const QByteArray& data)
{
    const std::lock_guard lock(m_lock);
    // Inserting under an existing key replaces its data, so each pair has one item.
    m_items.insert({service, account}, data);
    return {};
}

Result<void, KeychainError> InMemoryKeychain::remove(const QString& service, const QString& account)
{
    const std::lock_guard lock(m_lock);
    m_items.remove({service, account});
    return {};
}

Result<void, KeychainError> InMemoryKeychain::removeAll(const QString& service)
{
    const std::lock_guard lock(m_lock);
    // The service is only half of the key, so the whole hash has to be walked.
    m_items.removeIf([&](const auto& item) { return item.key().first == service; });
    return {};
}

Result<QList<QByteArray>, KeychainError> InMemoryKeychain::readAll(const QString& service)
{
    const std::lock_guard lock(m_lock);
    QList<QByteArray> found;
    // QHash has no defined order, so callers cannot rely on the order of the list.
    for (auto item = m_items.constBegin(); item != m_items.constEnd(); ++item) {
        if (item.key().first == service)
            found.push_back(item.value());
    }
    return found;
}

} // namespace Platform
