/*
 * Checks a decoded exchange before its session is used: identifier, token, expiry and account
 * status must all pass, and a failure of any gives the same invalidForumSession.
 */
#include "Integrations/AppleIdentity/AppleWebSignInExchange.h"

#include "Integrations/AppleIdentity/AppleWebSignInChallenge.h"
#include "Platform/Core/Result.h"

namespace {

// The length is in UTF-8 bytes, while the scan for spaces and control characters runs over UTF-16
// units.
bool isUserIdentifier(const QString& identifier)
{
    const qsizetype bytes = identifier.toUtf8().size();
    if (bytes < 1 || bytes > 255)
        return false;
    for (const QChar c : identifier)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

Platform::Result<void, AppleIdentityError>
AppleWebSignInExchange::validate(const QDateTime& now) const
{
    // An expiry equal to now already counts as expired.
    if (!isUserIdentifier(identity.userIdentifier) ||
        !AppleWebSignInChallenge::isOpaqueValue(sessionToken, 32, 512) || !(expiresAt > now) ||
        profile.accountStatus != ForumAccountStatus::active)
        return Platform::failure(
            AppleIdentityError::of(AppleIdentityError::Kind::invalidForumSession));
    return {};
}
