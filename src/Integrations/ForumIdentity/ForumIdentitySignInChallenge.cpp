/*
 * Digests the raw nonce for the sign-in request and checks what comes back against the expiry and
 * the state, working on UTF-8 bytes both times.
 */
#include "Integrations/ForumIdentity/ForumIdentitySignInChallenge.h"

#include "Platform/Core/ConstantTimeEquals.h"
#include "Platform/Core/Result.h"

#include <QCryptographicHash>

QString ForumIdentitySignInChallenge::nonceClaim() const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

Platform::Result<void, ForumIdentityError>
ForumIdentitySignInChallenge::validate(const std::optional<QString>& returnedState,
                                       const QDateTime& now) const
{
    if (!(expiresAt > now))
        return Platform::failure(
            ForumIdentityError::of(ForumIdentityError::Kind::expiredChallenge));
    // A missing state is refused before the dereference, with the same error as a wrong one.
    if (!returnedState || !Platform::constantTimeEquals(state.toUtf8(), returnedState->toUtf8()))
        return Platform::failure(ForumIdentityError::of(ForumIdentityError::Kind::invalidState));
    return {};
}
