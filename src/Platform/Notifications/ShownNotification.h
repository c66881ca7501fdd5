// A notification on the desktop that is not yet answered, as the schedule file remembers it:
// the next run takes it off and shows it again, so that its buttons reach that run.
#pragma once

#include "Platform/Notifications/NotificationRequest.h"

#include <QDateTime>

namespace Platform {

struct ShownNotification {
    NotificationRequest request; // as shown, with its late mark
    QDateTime deliveredAt;
    uint notificationID = 0; // the notification service's id for it
    QString server;          // the unique bus name of the service that showed it

    friend bool operator==(const ShownNotification&, const ShownNotification&) = default;
};

} // namespace Platform
