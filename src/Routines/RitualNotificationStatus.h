// What the settings page shows of the rituals: the permission, and how many of the four
// moments' daily requests are pending.
#pragma once

#include "Routines/RitualNotificationAuthorizationStatus.h"

struct RitualNotificationStatus {
    RitualNotificationAuthorizationStatus authorization =
        RitualNotificationAuthorizationStatus::notDetermined;
    int pendingCount = 0;

    bool operator==(const RitualNotificationStatus&) const = default;
};
