// The keychain's items on the desktop's Secret Service, as the module that holds libsecret
// (Platform/SecretService) implements them; SecretServiceKeychain loads that and calls it.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Keychain/KeychainError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace Platform {

class SecretServiceItems {
public:
    // The schema name that ties the items to this application.
    static constexpr const char* schemaName = "com.ovvelmo.OrvVelmo.GenericPassword";

    virtual ~SecretServiceItems() = default;

    // As Keychain's calls of the same names.
    virtual Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                                  const QString& account) = 0;
    virtual Result<void, KeychainError> write(const QString& service, const QString& account,
                                              const QByteArray& data) = 0;
    virtual Result<void, KeychainError> remove(const QString& service, const QString& account) = 0;
    virtual Result<void, KeychainError> removeAll(const QString& service) = 0;
    virtual Result<QList<QByteArray>, KeychainError> readAll(const QString& service) = 0;
    virtual Result<bool, KeychainError> unlock() = 0;
    // Connects to the service and opens the encrypted session the process's calls share,
    // reading no item and asking for no unlock; whether it opened.
    virtual bool openSession() = 0;
};

} // namespace Platform
