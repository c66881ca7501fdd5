// The keychain on the desktop's Secret Service (GNOME Keyring, KWallet and others), through
// libsecret. Items go to the default collection, each under the attributes "service" and
// "account" of this application's own schema, with a label that names both. A desktop without
// the service gives an error for every call; nothing is ever kept elsewhere.
//
// Calls wait for the service's answer (and for any unlock prompt it shows).
#pragma once

#include "Platform/Keychain/Keychain.h"

#include <functional>

namespace Platform {

class SecretServiceKeychain final : public Keychain {
public:
    // The schema name that ties the items to this application.
    static constexpr const char* schemaName = "com.ovvelmo.OrvVelmo.GenericPassword";

    Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                          const QString& account) override;
    Result<void, KeychainError> write(const QString& service, const QString& account,
                                      const QByteArray& data) override;
    Result<void, KeychainError> remove(const QString& service, const QString& account) override;
    Result<void, KeychainError> removeAll(const QString& service) override;
    Result<QList<QByteArray>, KeychainError> readAll(const QString& service) override;
    // Unlocks the default collection when it is locked and holds an item of ours (the one
    // prompt); true when it is open or holds none.
    Result<bool, KeychainError> unlock() override;

    // Connects to the service and opens the encrypted session that the process's calls share
    // (its key exchange is most of a first call's cost), reading no item and asking for no
    // unlock; whether it opened. Any thread may call it.
    static bool openSession();
    // Runs once, before the first call of any instance on any thread (a call beside it waits for
    // it): the process joins there the worker that opens the session, so that no call opens a
    // second one. An empty one clears it.
    static void setBeforeFirstCall(std::function<void()> wait);
};

} // namespace Platform
