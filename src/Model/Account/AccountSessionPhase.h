// The account session's phase, which every screen reads: one of ten kinds, the first three
// with their payload (the reason, the identity, the failure's message).
#pragma once

#include "Model/Account/AccountIdentitySummary.h"
#include "Model/Account/AccountUnavailableReason.h"

#include <QString>
#include <optional>
#include <variant>

class AccountSessionPhase {
public:
    enum class Kind {
        unavailable,
        // An identity is known on this computer but its forum session cannot be used.
        sessionExpired,
        signedIn,
        failed,
        signedOut,
        // The identity service is confirming a credential.
        checking,
        // An authorisation with Apple is in progress.
        authorizing,
        revoked,
        notFound,
        transferred,
    };

    static AccountSessionPhase unavailable(AccountUnavailableReason reason);
    static AccountSessionPhase sessionExpired(AccountIdentitySummary summary);
    static AccountSessionPhase signedIn(AccountIdentitySummary summary);
    static AccountSessionPhase failed(QString message);
    // Any kind without a payload.
    static AccountSessionPhase of(Kind kind);

    Kind kind() const { return m_kind; }
    std::optional<AccountUnavailableReason> unavailableReason() const;
    // The identity of a `sessionExpired` or `signedIn` phase.
    std::optional<AccountIdentitySummary> summary() const;
    // The message of a `failed` phase.
    std::optional<QString> failureMessage() const;
    // What a screen reader announces on entering the phase; none for the silent ones.
    std::optional<QString> accessibilityAnnouncement() const;

    bool operator==(const AccountSessionPhase&) const = default;

private:
    using Payload =
        std::variant<std::monostate, AccountUnavailableReason, AccountIdentitySummary, QString>;

    AccountSessionPhase(Kind kind, Payload payload);

    Kind m_kind;
    Payload m_payload;
};
