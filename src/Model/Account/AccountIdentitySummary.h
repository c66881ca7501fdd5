// Who the account session's identity is, as the sign-in sheet and the account sections show
// it: the name the identity gave, whether its Apple e-mail is a private relay, when it was
// authorised (for an identity of this computer: when it was made) and its forum profile.
#pragma once

#include "Model/Account/AccountForumProfile.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct AccountIdentitySummary {
    std::optional<QString> displayName;
    bool usesPrivateRelay = false;
    QDateTime authorizedAt;
    std::optional<AccountForumProfile> profile;

    // The identity's own name, else the profile's, each trimmed; "Conta Apple" without either.
    QString presentedName() const;

    bool operator==(const AccountIdentitySummary&) const = default;
};
