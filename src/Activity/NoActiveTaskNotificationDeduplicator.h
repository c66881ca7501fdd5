// Refuses a repeat of the same reminder trigger within a short window. A different trigger
// is always accepted and replaces the remembered one; a clock that went back never blocks.
#pragma once

#include "Activity/NoActiveTaskNotificationTrigger.h"

#include <QDateTime>
#include <optional>

struct NoActiveTaskNotificationDeduplicator {
    std::optional<NoActiveTaskNotificationTrigger> lastTrigger;
    std::optional<QDateTime> lastAcceptedAt;

    // True, remembering the trigger and the moment, unless the same trigger was accepted
    // less than `duplicateWindowSeconds` before `now`.
    bool reserve(NoActiveTaskNotificationTrigger trigger, const QDateTime& now,
                 double duplicateWindowSeconds);
};
