/*
 * Takes the callback address apart in a fixed order: length, form, query, state, and only then the
 * error or the ticket. An answer with a foreign state therefore never gets to report a
 * cancellation or a failure of its own. A malformed address ends as `invalidCallback`, while a
 * wrong state or a reported ending becomes a `ForumIdentityError`.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInCallback.h"

#include "Integrations/ForumIdentity/ForumBrowserSignInChallenge.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInQuery.h"
#include "Platform/Core/ConstantTimeEquals.h"
#include "Platform/Core/Result.h"

#include <QSet>

namespace ForumBrowserSignInCallback {

Platform::Result<QString, ForumBrowserSignInFailure> ticket(const QUrl& url,
                                                            const QString& expectedState)
{
    const auto invalid =
        Platform::failure(ForumBrowserSignInFailure(ForumBrowserSignInError::invalidCallback));
    const auto identityError = [](ForumIdentityError::Kind kind) {
        return Platform::failure(ForumBrowserSignInFailure(ForumIdentityError::of(kind)));
    };
    // The limit counts the encoded form, so "%20" takes three bytes. Exactly 2048 bytes still
    // pass.
    if (url.toString(QUrl::FullyEncoded).toUtf8().size() > 2048)
        return invalid;
    if (!url.isValid() || url.scheme() != QLatin1String("ov-velmo-external-auth") ||
        url.host() != QLatin1String("callback") || url.port() != -1 || !url.userName().isEmpty() ||
        !url.password().isEmpty() || url.hasFragment() ||
        url.path(QUrl::FullyEncoded) != QLatin1String("/apple"))
        return invalid;
    const auto items = ForumBrowserSignInQuery::uniqueItems(url);
    if (!items)
        return invalid;
    // `value` would return an empty text for a missing state, so its presence is tested first and
    // absence counts as a mismatch.
    if (!items->contains(QStringLiteral("state")) ||
        !Platform::constantTimeEquals(items->value("state").toUtf8(), expectedState.toUtf8()))
        return identityError(ForumIdentityError::Kind::invalidState);
    const QStringList names = items->keys();
    const QSet<QString> present(names.begin(), names.end());
    // The names must match exactly: an address with both "error" and "ticket", or with any further
    // item, fits neither branch and falls through to the last return.
    if (present == QSet<QString>{"state", "error"}) {
        const QString error = items->value("error");
        if (error == QLatin1String("cancelled"))
            return identityError(ForumIdentityError::Kind::cancelled);
        if (error == QLatin1String("failed"))
            return identityError(ForumIdentityError::Kind::providerFailed);
        return invalid;
    }
    if (present == QSet<QString>{"state", "ticket"}) {
        const QString ticket = items->value("ticket");
        if (!ForumBrowserSignInChallenge::isOpaqueValue(ticket, 32, 256))
            return invalid;
        return ticket;
    }
    return invalid;
}

} // namespace ForumBrowserSignInCallback
