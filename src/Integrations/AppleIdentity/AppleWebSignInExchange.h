// The backend's answer to the last step of a web sign-in with Apple: the new forum session and
// the Apple identity it belongs to.
#pragma once

#include "Integrations/Backend/ForumProfile.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct AppleWebSignInExchange {
    struct Identity {
        QString userIdentifier;
        std::optional<QString> displayName;
        bool usesPrivateRelay = false;

        bool operator==(const Identity&) const = default;
    };

    QString sessionToken;
    QDateTime expiresAt;
    ForumProfile profile;
    Identity identity;

    bool operator==(const AppleWebSignInExchange&) const = default;
};
