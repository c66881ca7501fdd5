// The routines' page, "Rotinas": its stored id stays "routines".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace RoutinesPages {
inline constexpr PageDestination routines{u"routines", u"Rotinas", u"repeat", u"repeat"};
} // namespace RoutinesPages
