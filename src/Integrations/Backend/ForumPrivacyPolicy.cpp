/*
 * Decides from a profile's account state and user type whether private bug reports may be read.
 */
#include "Integrations/Backend/ForumPrivacyPolicy.h"

#include "Integrations/Backend/ForumProfile.h"

namespace ForumPrivacyPolicy {

bool canReadBugs(const std::optional<ForumProfile>& profile)
{
    // The empty check comes first because `||` stops there, before the profile is dereferenced. No
    // profile means no access.
    if (!profile || profile->accountStatus != ForumAccountStatus::active ||
        profile->moderationStatus == ForumModerationStatus::blocked)
        return false;
    return profile->type == ForumUserType::developer || profile->type == ForumUserType::owner;
}

} // namespace ForumPrivacyPolicy
