/*
 * Builds status values through factories, since the constructor is private and sets the kind
 * alone; equality also covers the payload, so two failures with different messages differ.
 */
#include "Integrations/ForumIdentity/ForumIdentityStatus.h"

ForumIdentityStatus ForumIdentityStatus::awaitingServerValidation(StoredForumIdentity identity)
{
    ForumIdentityStatus status(Kind::awaitingServerValidation);
    status.m_identity = std::move(identity);
    return status;
}

ForumIdentityStatus ForumIdentityStatus::authorized(StoredForumIdentity identity)
{
    ForumIdentityStatus status(Kind::authorized);
    status.m_identity = std::move(identity);
    return status;
}

ForumIdentityStatus ForumIdentityStatus::unavailable(QString message)
{
    ForumIdentityStatus status(Kind::unavailable);
    status.m_message = std::move(message);
    return status;
}

ForumIdentityStatus ForumIdentityStatus::failed(QString message)
{
    ForumIdentityStatus status(Kind::failed);
    status.m_message = std::move(message);
    return status;
}

ForumIdentityStatus ForumIdentityStatus::of(Kind kind)
{
    // The kind is not checked here: `of(Kind::authorized)` would give a status whose identity is
    // empty.
    return ForumIdentityStatus(kind);
}
