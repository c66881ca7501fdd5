// The one-time ticket from the address the backend sends the browser back to:
// "ov-velmo-external-auth://callback/apple?state=…&ticket=…". The state must be this attempt's;
// an "error" of "cancelled" or "failed" is the user's cancellation or Apple's failure.
#pragma once

#include "Integrations/AppleIdentity/AppleIdentityError.h"
#include "Integrations/AppleIdentity/AppleWebSignInError.h"

#include <QUrl>
#include <variant>

namespace Platform {
template <class T, class E> class Result;
}

using AppleWebSignInFailure = std::variant<AppleWebSignInError, AppleIdentityError>;

namespace AppleWebSignInCallback {

Platform::Result<QString, AppleWebSignInFailure> ticket(const QUrl& url,
                                                        const QString& expectedState);

} // namespace AppleWebSignInCallback
