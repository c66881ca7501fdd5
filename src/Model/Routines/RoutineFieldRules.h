// The ranges a routine's fields are brought into wherever a timing is read or written: hours
// 0-23, minutes 0-59, durations of at least one minute, and day keys in their canonical
// "%04d-%02d-%02d" form. Values are brought into range, never refused.
#pragma once

#include "Model/Routines/RoutineTiming.h"

#include <QString>
#include <QStringView>
#include <algorithm>

namespace RoutineFieldRules {

inline qint64 clampedHour(qint64 hour)
{
    return std::clamp<qint64>(hour, 0, 23);
}

inline qint64 clampedMinute(qint64 minute)
{
    return std::clamp<qint64>(minute, 0, 59);
}

inline qint64 atLeastOneMinute(qint64 minutes)
{
    return std::max<qint64>(minutes, 1);
}

inline RoutineTiming clampedTiming(const RoutineTiming& timing)
{
    return {clampedHour(timing.startHour), clampedMinute(timing.startMinute),
            atLeastOneMinute(timing.durationMinutes)};
}

// The key rewritten in canonical form, or empty when it does not read as a day.
QString canonicalDayKey(QStringView dayKey);

} // namespace RoutineFieldRules
