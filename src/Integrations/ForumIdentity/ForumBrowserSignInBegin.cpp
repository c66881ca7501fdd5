/*
 * Compares the backend's answer with the attempt that asked for it: first the state and the end
 * time, then the parts of the address, then its parameters. The address is given back only when
 * all of them match. Each mismatch ends in the same error, so the caller does not learn which test
 * refused it.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInBegin.h"

#include "Integrations/ForumIdentity/ForumBrowserSignInQuery.h"
#include "Platform/Core/Result.h"

#include <QSet>

Platform::Result<QUrl, ForumBrowserSignInError>
ForumBrowserSignInBegin::validated(const ForumBrowserSignInConfiguration& configuration,
                                   const ForumBrowserSignInChallenge& challenge,
                                   const QDateTime& now) const
{
    const auto invalid = Platform::failure(ForumBrowserSignInError::invalidAuthorizationURL);
    // With `now` at 12:00:00, an end at 12:07:00 is exactly 420,000 ms away and passes; 12:07:01
    // is refused, and so is 12:00:00 itself.
    if (state != challenge.state || !(expiresAt > now) || now.msecsTo(expiresAt) > 420'000)
        return invalid;
    const QUrl& url = authorizationURL;
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host() != appleSignInHost ||
        url.port(443) != 443 || !url.userName().isEmpty() || !url.password().isEmpty() ||
        url.hasFragment() || url.path(QUrl::FullyEncoded) != QLatin1String("/auth/authorize"))
        return invalid;
    const auto items = ForumBrowserSignInQuery::uniqueItems(url);
    if (!items)
        return invalid;
    const QStringList names = items->keys();
    const QSet<QString> expected{"client_id",     "redirect_uri", "state", "response_type",
                                 "response_mode", "scope",        "nonce"};
    // Set equality refuses an extra parameter as well as a missing one.
    if (QSet<QString>(names.begin(), names.end()) != expected)
        return invalid;
    // The scopes are compared as a set, so "email name" passes just as "name email" does.
    const QStringList scope = items->value("scope").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!configuration.servicesID || items->value("client_id") != *configuration.servicesID ||
        !configuration.callbackURL ||
        items->value("redirect_uri") != configuration.callbackURL->toString(QUrl::FullyEncoded) ||
        items->value("state") != challenge.state || items->value("response_type") != "code" ||
        items->value("response_mode") != "form_post" ||
        QSet<QString>(scope.begin(), scope.end()) != QSet<QString>{"name", "email"} ||
        !ForumBrowserSignInChallenge::isOpaqueValue(items->value("nonce"), 32, 128))
        return invalid;
    return url;
}
