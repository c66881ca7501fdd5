// One entry of a routine's timing history: the timing in force from its day on, that day
// included, until the next entry. Its JSON form is {"effectiveFromDayKey":"2026-01-05",
// "startHour":7,"startMinute":30,"durationMinutes":15}, every key required.
#pragma once

#include "Model/Routines/RoutineTiming.h"

#include <QString>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct RoutineTimingChange {
    QString effectiveFromDayKey;
    qint64 startHour = 9;
    qint64 startMinute = 0;
    qint64 durationMinutes = 15;

    RoutineTiming timing() const { return {startHour, startMinute, durationMinutes}; }

    Platform::JsonValue toJson() const;
    // A missing key or one of another type is recorded in `in`.
    static RoutineTimingChange fromJson(const Platform::JsonDecoder& in);

    bool operator==(const RoutineTimingChange&) const = default;
};
