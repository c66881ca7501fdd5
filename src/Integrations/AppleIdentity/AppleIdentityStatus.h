// The Apple identity service's state, which the account session folds into its phase: an
// identity waiting for its forum session or authorised, a message for an unavailable or failed
// service, or one of the plain states.
#pragma once

#include "Integrations/AppleIdentity/StoredAppleIdentity.h"

#include <QString>
#include <optional>

class AppleIdentityStatus {
public:
    enum class Kind {
        // An identity is stored but no usable forum session is bound to it.
        awaitingServerValidation,
        authorized,
        unavailable,
        failed,
        signedOut,
        checking,
        authorizing,
        revoked,
        notFound,
        transferred,
    };

    static AppleIdentityStatus awaitingServerValidation(StoredAppleIdentity identity);
    static AppleIdentityStatus authorized(StoredAppleIdentity identity);
    static AppleIdentityStatus unavailable(QString message);
    static AppleIdentityStatus failed(QString message);
    // Any kind without a payload.
    static AppleIdentityStatus of(Kind kind);

    Kind kind() const { return m_kind; }
    // The identity of the first two kinds.
    const std::optional<StoredAppleIdentity>& identity() const { return m_identity; }
    // The message of `unavailable` and `failed`.
    const QString& message() const { return m_message; }

    bool operator==(const AppleIdentityStatus&) const = default;

private:
    explicit AppleIdentityStatus(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::optional<StoredAppleIdentity> m_identity;
    QString m_message;
};
