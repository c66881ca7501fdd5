// What the schedule file holds: the pending requests and the notifications still shown.
#pragma once

#include "Platform/Notifications/ScheduledNotification.h"
#include "Platform/Notifications/ShownNotification.h"

#include <QList>

namespace Platform {

struct NotificationScheduleDocument {
    QList<ScheduledNotification> pending;
    QList<ShownNotification> shown;

    friend bool operator==(const NotificationScheduleDocument&,
                           const NotificationScheduleDocument&) = default;
};

} // namespace Platform
