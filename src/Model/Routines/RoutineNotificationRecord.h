// The recorded outcome of one routine occurrence, matched by its occurrence id. Its JSON form
// is one object whose keys are the field names, in field order; the optional fields are left
// out when they hold nothing (and read absent or null as nothing), `snoozedAt` is always
// written. Dates take the form the caller names.
#pragma once

#include "Model/Routines/RoutinePendingSource.h"
#include "Model/Routines/RoutineResponseState.h"
#include "Platform/Json/JsonDateForm.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct RoutineNotificationRecord {
    QString occurrenceID;
    QString routineID;
    // The routine's name when the record was made.
    QString routineName;
    // When the occurrence was first planned: the archive's sort key.
    QDateTime originalScheduledAt;
    // When it is due now, after a snooze or a move.
    QDateTime currentScheduledAt;
    // The occurrence's own length, set only by a move for one day.
    std::optional<qint64> currentDurationMinutes;
    std::optional<RoutinePendingSource> pendingSource;
    RoutineResponseState state = RoutineResponseState::pending;
    std::optional<QDateTime> completedAt;
    std::optional<QDateTime> ignoredAt;
    // One entry a snooze, in the order they happened.
    QList<QDateTime> snoozedAt;
    std::optional<QDateTime> correctedAt;

    Platform::JsonValue
    toJson(Platform::JsonDateForm form = Platform::JsonDateForm::ReferenceSeconds) const;
    // Strict: a missing required key, a value of another type or a state or source that names
    // no case is recorded in `in`.
    static RoutineNotificationRecord
    fromJson(const Platform::JsonDecoder& in,
             Platform::JsonDateForm form = Platform::JsonDateForm::ReferenceSeconds);

    bool operator==(const RoutineNotificationRecord&) const = default;
};
