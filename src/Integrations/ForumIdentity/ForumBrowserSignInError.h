// The failures of the web sign-in with Apple that are its own, each with its Portuguese text.
#pragma once

#include <QString>

enum class ForumBrowserSignInError {
    notReady,
    invalidConfiguration,
    invalidAuthorizationURL,
    invalidCallback,
    randomUnavailable,
};

namespace ForumBrowserSignInErrors {

QString errorDescription(ForumBrowserSignInError error);

} // namespace ForumBrowserSignInErrors
