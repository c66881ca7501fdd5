// A pending request with the moments the schedule keeps for it.
#pragma once

#include "Platform/Notifications/NotificationRequest.h"

#include <QDateTime>

namespace Platform {

struct ScheduledNotification {
    NotificationRequest request;
    QDateTime addedAt;  // where time-interval triggers count from
    QDateTime fireDate; // the next time it fires

    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

} // namespace Platform
