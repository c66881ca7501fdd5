#include "Integrations/ForumIdentity/StoredForumSession.h"

bool StoredForumSession::isUsable(const StoredForumIdentity& identity, const QDateTime& now) const
{
    return expiresAt > now && appleUserIdentifier == identity.userIdentifier &&
           !token.trimmed().isEmpty();
}
