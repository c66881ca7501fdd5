// The one-time ticket from the address the backend sends the browser back to:
// "ov-velmo-external-auth://callback/apple?state=…&ticket=…". The state must be this attempt's;
// an "error" of "cancelled" or "failed" is the user's cancellation or Apple's failure.
#pragma once

#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"
#include "Integrations/ForumIdentity/ForumIdentityError.h"

#include <QUrl>
#include <variant>

namespace Platform {
template <class T, class E> class Result;
}

using ForumBrowserSignInFailure = std::variant<ForumBrowserSignInError, ForumIdentityError>;

namespace ForumBrowserSignInCallback {

Platform::Result<QString, ForumBrowserSignInFailure> ticket(const QUrl& url,
                                                            const QString& expectedState);

} // namespace ForumBrowserSignInCallback
