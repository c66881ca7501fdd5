/*
 * Canonicalises a day key by parsing it and writing the parsed day back, so an unreadable key
 * becomes empty.
 */
#include "Model/Routines/RoutineFieldRules.h"

#include "Model/Tasks/TaskScheduleDay.h"

namespace RoutineFieldRules {

QString canonicalDayKey(QStringView dayKey)
{
    const std::optional<TaskScheduleDay> day = TaskScheduleDay::fromRaw(dayKey);
    return day ? day->rawValue() : QString();
}

} // namespace RoutineFieldRules
