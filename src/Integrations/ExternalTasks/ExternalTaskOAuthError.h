// Why the OAuth side refused: the configuration, the connect flow, the broker's reply or the
// provider's account.
#pragma once

#include <QString>

enum class ExternalTaskOAuthError {
    notConfigured,
    invalidConfiguration,
    invalidAuthorizationURL,
    authorizationInProgress,
    invalidCallback,
    invalidState,
    denied,
    unsafeScopes,
    identityUnavailable,
};

namespace ExternalTaskOAuthErrors {

QString errorDescription(ExternalTaskOAuthError error);

} // namespace ExternalTaskOAuthErrors
