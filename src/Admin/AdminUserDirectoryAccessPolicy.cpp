/*
 * Grants access only when every condition holds at once; a session without a profile is refused
 * before any of the profile's fields are read.
 */
#include "Admin/AdminUserDirectoryAccessPolicy.h"

#include "Integrations/Backend/ForumSession.h"

namespace AdminUserDirectoryAccessPolicy {

bool permits(const ForumSession& session)
{
    const auto& profile = session.profile;
    return profile && profile->type == ForumUserType::owner &&
           profile->accountStatus == ForumAccountStatus::active &&
           profile->moderationStatus != ForumModerationStatus::blocked &&
           !session.isSyntheticFixture;
}

} // namespace AdminUserDirectoryAccessPolicy
