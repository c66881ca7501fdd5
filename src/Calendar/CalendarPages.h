// The calendar's page, "Reuniões e Eventos": its stored id stays "agenda".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace CalendarPages {
inline constexpr PageDestination agenda{u"agenda", u"Reuniões e Eventos", u"calendar.badge.clock",
                                        u"calendar.badge.clock"};
} // namespace CalendarPages
