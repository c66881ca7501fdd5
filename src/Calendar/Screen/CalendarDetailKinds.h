// The calendar screen's detail kind: a selected event, shown by its id. It stands alone: it
// clears every other kind, and every kind but a creation form clears it.
#pragma once

#include "Screens/DetailKind.h"

namespace CalendarDetailKinds {

inline constexpr DetailKind event{"calendarEvent", 90, DetailKind::Clears::everyOther};

} // namespace CalendarDetailKinds
