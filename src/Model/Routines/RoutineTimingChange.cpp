/*
 * Writes one timing entry as a flat JSON object and reads it back from the same four keys.
 */
#include "Model/Routines/RoutineTimingChange.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

using Platform::JsonValue;

JsonValue RoutineTimingChange::toJson() const
{
    return JsonValue::Object{
        {"effectiveFromDayKey", effectiveFromDayKey},
        {"startHour", startHour},
        {"startMinute", startMinute},
        {"durationMinutes", durationMinutes},
    };
}

RoutineTimingChange RoutineTimingChange::fromJson(const Platform::JsonDecoder& in)
{
    // Filled by position, so these reads must stay in the order in which the fields are declared.
    return {in.member(u"effectiveFromDayKey").string(), in.member(u"startHour").integer(),
            in.member(u"startMinute").integer(), in.member(u"durationMinutes").integer()};
}
