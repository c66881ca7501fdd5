// The failures of the web sign-in with Apple that are its own, each with its Portuguese text.
#pragma once

#include <QString>

enum class AppleWebSignInError {
    notReady,
    invalidConfiguration,
    invalidAuthorizationURL,
    invalidCallback,
    randomUnavailable,
};

namespace AppleWebSignInErrors {

QString errorDescription(AppleWebSignInError error);

} // namespace AppleWebSignInErrors
