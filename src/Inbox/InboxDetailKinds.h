// The inbox's detail kinds: a summary, by its kind's raw value, and a message, by its id. Each
// stands alone: it clears every other kind, and every kind but a creation form clears it.
#pragma once

#include "Screens/DetailKind.h"

namespace InboxDetailKinds {

inline constexpr DetailKind summary{"inboxSummary", 100, DetailKind::Clears::everyOther};
inline constexpr DetailKind message{"inboxMessage", 110, DetailKind::Clears::everyOther};

} // namespace InboxDetailKinds
