// A kind of notification: its buttons, in order, and whether a dismissal is reported.
#pragma once

#include "Platform/Notifications/NotificationAction.h"

#include <QList>
#include <QString>

namespace Platform {

struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;
    // A notification the user closes reaches the delegate as a response with
    // `UserNotificationCenter::dismissActionIdentifier`; without it a dismissal is silent.
    bool customDismissAction = false;

    friend bool operator==(const NotificationCategory&, const NotificationCategory&) = default;
};

} // namespace Platform
