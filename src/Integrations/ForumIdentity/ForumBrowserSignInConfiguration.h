// What the backend says of its web sign-in with Apple: whether it is ready, the services id
// Apple's request carries and the backend address Apple posts its result to. Checked against
// the backend's own address before the flow is offered.
#pragma once

#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct ForumBrowserSignInConfiguration {
    bool webReady = false;
    std::optional<QString> servicesID;
    std::optional<QUrl> callbackURL;

    // None when the backend is not ready (no error: the flow is simply not offered). Else the
    // configuration itself when its services id is well formed and its callback is the https
    // path "/v1/auth/apple/web/callback" on the backend's host and port, with no user, query or
    // fragment; `invalidConfiguration` otherwise. Plain http passes only when the backend and
    // the callback are both on this machine.
    Platform::Result<std::optional<ForumBrowserSignInConfiguration>, ForumBrowserSignInError>
    validated(const QUrl& backendBaseURL) const;

    bool operator==(const ForumBrowserSignInConfiguration&) const = default;
};
