// The backend's answer to the start of a web sign-in: Apple's authorisation address, the state
// it echoes and when the attempt ends.
#pragma once

#include "Integrations/ForumIdentity/ForumBrowserSignInChallenge.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInConfiguration.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"

#include <QDateTime>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
}

struct ForumBrowserSignInBegin {
    QUrl authorizationURL;
    QString state;
    QDateTime expiresAt;

    static inline const QString appleSignInHost = QStringLiteral("appleid.apple.com");

    // The address to open, when it is Apple's "/auth/authorize" over https with exactly the
    // seven parameters this attempt asked for and the attempt ends within seven minutes;
    // `invalidAuthorizationURL` otherwise.
    Platform::Result<QUrl, ForumBrowserSignInError>
    validated(const ForumBrowserSignInConfiguration& configuration,
              const ForumBrowserSignInChallenge& challenge, const QDateTime& now) const;
};
