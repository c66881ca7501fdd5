/*
 * Turns the address that ends a web sign-in into its ticket or a typed failure. The checks run
 * from the outside in: length, fixed parts of the address, unique parameters, state, and last the
 * outcome. An error or a ticket is therefore acted on only once the state has matched, and a reply
 * carrying another state cannot end the attempt as cancelled.
 */
#include "Integrations/AppleIdentity/AppleWebSignInCallback.h"

#include "Integrations/AppleIdentity/AppleWebSignInChallenge.h"
#include "Integrations/AppleIdentity/AppleWebSignInQuery.h"
#include "Platform/Core/ConstantTimeEquals.h"
#include "Platform/Core/Result.h"

#include <QSet>

namespace AppleWebSignInCallback {

Platform::Result<QString, AppleWebSignInFailure> ticket(const QUrl& url,
                                                        const QString& expectedState)
{
    const auto invalid =
        Platform::failure(AppleWebSignInFailure(AppleWebSignInError::invalidCallback));
    const auto identityError = [](AppleIdentityError::Kind kind) {
        return Platform::failure(AppleWebSignInFailure(AppleIdentityError::of(kind)));
    };
    // The limit counts encoded bytes, so a character written as %C3%A9 costs six; exactly 2048
    // still passes.
    if (url.toString(QUrl::FullyEncoded).toUtf8().size() > 2048)
        return invalid;
    if (!url.isValid() || url.scheme() != QLatin1String("ov-velmo-external-auth") ||
        url.host() != QLatin1String("callback") || url.port() != -1 || !url.userName().isEmpty() ||
        !url.password().isEmpty() || url.hasFragment() ||
        url.path(QUrl::FullyEncoded) != QLatin1String("/apple"))
        return invalid;
    const auto items = AppleWebSignInQuery::uniqueItems(url);
    if (!items)
        return invalid;
    // A missing state and a different one give the same failure. The comparison takes constant
    // time so that its duration does not tell how much of a guess was right.
    if (!items->contains(QStringLiteral("state")) ||
        !Platform::constantTimeEquals(items->value("state").toUtf8(), expectedState.toUtf8()))
        return identityError(AppleIdentityError::Kind::invalidState);
    // The names must match a set exactly: state with both error and ticket, or with an extra
    // parameter, falls through to the last return.
    const QStringList names = items->keys();
    const QSet<QString> present(names.begin(), names.end());
    if (present == QSet<QString>{"state", "error"}) {
        const QString error = items->value("error");
        if (error == QLatin1String("cancelled"))
            return identityError(AppleIdentityError::Kind::cancelled);
        if (error == QLatin1String("failed"))
            return identityError(AppleIdentityError::Kind::providerFailed);
        return invalid;
    }
    if (present == QSet<QString>{"state", "ticket"}) {
        const QString ticket = items->value("ticket");
        if (!AppleWebSignInChallenge::isOpaqueValue(ticket, 32, 256))
            return invalid;
        return ticket;
    }
    return invalid;
}

} // namespace AppleWebSignInCallback
