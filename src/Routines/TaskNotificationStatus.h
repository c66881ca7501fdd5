// What the settings page shows of the task reminders: the permission, the pending task
// requests (the test reminder and snoozed copies included) and the reminders the tasks call for.
#pragma once

#include "Routines/RitualNotificationAuthorizationStatus.h"

struct TaskNotificationStatus {
    RitualNotificationAuthorizationStatus authorization =
        RitualNotificationAuthorizationStatus::notDetermined;
    int pendingCount = 0;
    int plannedCount = 0;

    bool operator==(const TaskNotificationStatus&) const = default;
};
