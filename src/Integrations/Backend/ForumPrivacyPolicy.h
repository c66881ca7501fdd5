// Who may read the forum's private bug reports: an active, unblocked developer or owner
// account. The forum role plays no part.
#pragma once

#include <optional>

struct ForumProfile;

namespace ForumPrivacyPolicy {

bool canReadBugs(const std::optional<ForumProfile>& profile);

} // namespace ForumPrivacyPolicy
