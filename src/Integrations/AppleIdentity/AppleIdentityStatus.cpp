/*
 * Each factory starts from the private constructor, which leaves the identity unset and the
 * message null, then moves in the one payload that its kind carries. Taking the argument by value
 * lets a caller hand over a temporary without a copy.
 */
#include "Integrations/AppleIdentity/AppleIdentityStatus.h"

AppleIdentityStatus AppleIdentityStatus::awaitingServerValidation(StoredAppleIdentity identity)
{
    AppleIdentityStatus status(Kind::awaitingServerValidation);
    status.m_identity = std::move(identity);
    return status;
}

AppleIdentityStatus AppleIdentityStatus::authorized(StoredAppleIdentity identity)
{
    AppleIdentityStatus status(Kind::authorized);
    status.m_identity = std::move(identity);
    return status;
}

AppleIdentityStatus AppleIdentityStatus::unavailable(QString message)
{
    AppleIdentityStatus status(Kind::unavailable);
    status.m_message = std::move(message);
    return status;
}

AppleIdentityStatus AppleIdentityStatus::failed(QString message)
{
    AppleIdentityStatus status(Kind::failed);
    status.m_message = std::move(message);
    return status;
}

// Fills in no payload whichever kind is passed, so two results for the same kind compare equal.
AppleIdentityStatus AppleIdentityStatus::of(Kind kind)
{
    return AppleIdentityStatus(kind);
}
