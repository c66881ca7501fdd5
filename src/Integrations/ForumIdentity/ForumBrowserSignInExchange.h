// The backend's answer to the last step of a web sign-in with Apple: the new forum session and
// the Apple identity it belongs to.
#pragma once

#include "Integrations/Backend/ForumProfile.h"
#include "Integrations/ForumIdentity/ForumIdentityError.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct ForumBrowserSignInExchange {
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

    // Whether the session may be stored: an Apple user identifier of 1 to 255 bytes with no
    // blank or control character, an opaque token of 32 to 512 bytes, an end after `now` and an
    // active profile; `invalidForumSession` otherwise.
    Platform::Result<void, ForumIdentityError> validate(const QDateTime& now) const;

    bool operator==(const ForumBrowserSignInExchange&) const = default;
};
