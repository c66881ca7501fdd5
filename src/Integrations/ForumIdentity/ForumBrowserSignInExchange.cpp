/*
 * Tests the session of a finished web sign-in before it is used. One failed condition is enough to
 * refuse it, and each gives the same `invalidForumSession`.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInExchange.h"

#include "Integrations/ForumIdentity/ForumBrowserSignInChallenge.h"
#include "Platform/Core/Result.h"

namespace {

bool isUserIdentifier(const QString& identifier)
{
    // The length counts UTF-8 bytes while the loop looks at UTF-16 units, so "é" takes two of the
    // 255 bytes but is tested once.
    const qsizetype bytes = identifier.toUtf8().size();
    if (bytes < 1 || bytes > 255)
        return false;
    for (const QChar c : identifier)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

Platform::Result<void, ForumIdentityError>
ForumBrowserSignInExchange::validate(const QDateTime& now) const
{
    if (!isUserIdentifier(identity.userIdentifier) ||
        !ForumBrowserSignInChallenge::isOpaqueValue(sessionToken, 32, 512) || !(expiresAt > now) ||
        profile.accountStatus != ForumAccountStatus::active)
        return Platform::failure(
            ForumIdentityError::of(ForumIdentityError::Kind::invalidForumSession));
    return {};
}
