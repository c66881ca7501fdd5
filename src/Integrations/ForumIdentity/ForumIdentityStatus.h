// The Apple identity service's state, which the account session folds into its phase: an
// identity waiting for its forum session or authorised, a message for an unavailable or failed
// service, or one of the plain states.
#pragma once

#include "Integrations/ForumIdentity/StoredForumIdentity.h"

#include <QString>
#include <optional>

class ForumIdentityStatus {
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

    static ForumIdentityStatus awaitingServerValidation(StoredForumIdentity identity);
    static ForumIdentityStatus authorized(StoredForumIdentity identity);
    static ForumIdentityStatus unavailable(QString message);
    static ForumIdentityStatus failed(QString message);
    // Any kind without a payload.
    static ForumIdentityStatus of(Kind kind);

    Kind kind() const { return m_kind; }
    // The identity of the first two kinds.
    const std::optional<StoredForumIdentity>& identity() const { return m_identity; }
    // The message of `unavailable` and `failed`.
    const QString& message() const { return m_message; }

    bool operator==(const ForumIdentityStatus&) const = default;

private:
    explicit ForumIdentityStatus(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::optional<StoredForumIdentity> m_identity;
    QString m_message;
};
