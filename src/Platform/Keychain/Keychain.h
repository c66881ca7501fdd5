// Generic passwords kept by service and account: the one place where credentials live. The
// live keychain is the desktop's Secret Service; a process that isolates itself (previews,
// tests, UI automation) gets an in-memory one, so it never reads or writes the user's secrets.
// No implementation ever falls back to a plain file.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Keychain/KeychainError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace Platform {

class Keychain {
public:
    virtual ~Keychain() = default;

    // The item's data; none when there is no such item.
    virtual Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                                  const QString& account) = 0;
    // Replaces the item's data, or adds the item when there is none.
    virtual Result<void, KeychainError> write(const QString& service, const QString& account,
                                              const QByteArray& data) = 0;
    // Deletes the item; finding none is success too.
    virtual Result<void, KeychainError> remove(const QString& service, const QString& account) = 0;
    // Deletes every item of the service, whatever its account; finding none is success too.
    virtual Result<void, KeychainError> removeAll(const QString& service) = 0;
    // The data of every item of the service, whatever its account; none found is an empty list.
    virtual Result<QList<QByteArray>, KeychainError> readAll(const QString& service) = 0;
    // Whether the items can be read now: a locked store that holds items of ours asks the user
    // to unlock it, once, and answers false when the user refused. A store that never locks, or
    // holds none of ours, answers true. Inline, as the whole interface is, so that a module of
    // the program's own can implement it.
    virtual Result<bool, KeychainError> unlock() { return true; }

    // The process's keychain, chosen on first use by the process flags: in memory when the
    // process isolates itself, the Secret Service otherwise.
    static Keychain& standard();
};

} // namespace Platform
