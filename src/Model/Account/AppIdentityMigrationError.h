// The errors of the identity migration, with their Portuguese descriptions.
#pragma once

#include <QString>

// Carries the reason for a failure as a small value, with a status code beside it for keychain
// errors. Equality covers both members, so two keychain errors with different statuses are not
// equal.
class AppIdentityMigrationError {
public:
    enum class Kind {
        keychainUnavailable,
        defaultsUnavailable,
        invalidDefaults,
        invalidCredential,
        invalidReceipt,
        destinationConflict,
        sourceChanged,
        verificationFailed,
        defaultsWriteFailed,
        cleanupRequiresCompletedMigration,
        cleanupIncomplete,
    };

    // Not explicit, so a bare Kind converts to an error; the status then stays 0.
    AppIdentityMigrationError(Kind kind = Kind::invalidReceipt) : m_kind(kind) {}
    // The one place that sets m_status, as the constructor takes only a kind.
    static AppIdentityMigrationError keychainUnavailable(qint32 status)
    {
        AppIdentityMigrationError error(Kind::keychainUnavailable);
        error.m_status = status;
        return error;
    }

    Kind kind() const { return m_kind; }
    qint32 status() const { return m_status; }
    QString description() const;

    bool operator==(const AppIdentityMigrationError&) const = default;

private:
    Kind m_kind;
    qint32 m_status = 0; // only for keychainUnavailable
};
