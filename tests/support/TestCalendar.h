// The calendar most scenarios use: weeks from Sunday, in São Paulo.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "TestTime.h"

namespace TestSupport {

inline const TaskCalendar saoPauloCalendar(saoPaulo, Qt::Sunday);

} // namespace TestSupport
