// The keychain on the desktop's Secret Service (GNOME Keyring, KWallet and others), through
// the module that holds libsecret (Platform/SecretService, SecretServiceItems): the program does
// not link libsecret, whose libraries (GIO, libmount, libselinux, libblkid and others) every
// start loaded and relocated before its first frame; the process loads the module on the first
// call of any instance, on whichever thread makes it (the session's worker beside the start). A
// desktop without the service, or an installation without the module, gives an error for every
// call; nothing is ever kept elsewhere.
//
// Calls wait for the service's answer (and for any unlock prompt it shows).
#pragma once

#include "Platform/Core/ProgramModules.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/SecretServiceItems.h"

#include <functional>

namespace Platform {

class SecretServiceKeychain final : public Keychain {
public:
    using Module = ProgramModule<SecretServiceItems>;

    static constexpr const char* schemaName = SecretServiceItems::schemaName;
    static inline const QString unavailableText = QStringLiteral(
        "O chaveiro do sistema não está disponível: o módulo do programa que o acessa não está "
        "instalado.");

    // The process's module, beside the running program.
    SecretServiceKeychain();
    // The items of `module`, another installation's.
    explicit SecretServiceKeychain(Module& module);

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

    // The module at `path`, for a keychain of its own.
    static std::unique_ptr<Module> moduleAt(const QString& path);
    // Connects to the service and opens the encrypted session that the process's calls share
    // (its key exchange is most of a first call's cost), reading no item and asking for no
    // unlock; whether it opened. Any thread may call it.
    static bool openSession();
    // Runs once, before the first call of any instance on any thread (a call beside it waits for
    // it): the process joins there the worker that opens the session, so that no call opens a
    // second one. An empty one clears it.
    static void setBeforeFirstCall(std::function<void()> wait);

private:
    Module& m_module;
};

} // namespace Platform
