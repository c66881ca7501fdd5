/*
 * Accepts a session only strictly before expiry, for the same Apple user, with a non-blank token.
 */
#include "Integrations/AppleIdentity/StoredForumSession.h"

bool StoredForumSession::isUsable(const StoredAppleIdentity& identity, const QDateTime& now) const
{
    return expiresAt > now && appleUserIdentifier == identity.userIdentifier &&
           !token.trimmed().isEmpty();
}
