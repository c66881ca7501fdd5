// The forum's detail kind: a post, by its id. It stands alone: it clears every other kind, and
// every kind but a creation form clears it.
#pragma once

#include "Screens/DetailKind.h"

namespace ForumDetailKinds {

inline constexpr DetailKind post{"forumPost", 130, DetailKind::Clears::everyOther};

} // namespace ForumDetailKinds
