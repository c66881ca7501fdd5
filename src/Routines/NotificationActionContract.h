// What every sender of a local notification and the handler of the user's answers agree on:
// the categories registered with the notification centre, with their buttons in order, the
// keys of the user info the notifications carry, and the snooze choices of a routine.
//
// User info values are texts, except the scheduled time, a number of seconds since
// 1970-01-01 00:00 UTC.
#pragma once

#include "Platform/Notifications/NotificationCategory.h"

#include <QList>

namespace NotificationActionContract {

// The category identifier of the notification (the handler reads the content's own instead).
inline constexpr const char* categoryKey = "ovvelmo.category";
inline constexpr const char* routineIDKey = "ovvelmo.routine.id";
inline constexpr const char* routineNameKey = "ovvelmo.routine.name";
inline constexpr const char* routineOccurrenceIDKey = "ovvelmo.routine.occurrence-id";
// The planned time; a snoozed copy carries its new time.
inline constexpr const char* scheduledAtKey = "ovvelmo.scheduled-at";
inline constexpr const char* taskIDKey = "ovvelmo.task.id";
inline constexpr const char* sourceIDKey = "ovvelmo.source.id";

// Every category, newly built, in the order of VelmoNotificationCategory: each with the
// buttons of its actions and reporting dismissals, except the Bible passage, which has
// neither.
QList<Platform::NotificationCategory> categories();

// The snooze lengths, in seconds, a routine's popover offers: five, ten and fifteen minutes.
const QList<double>& routineSnoozeIntervals();

} // namespace NotificationActionContract
