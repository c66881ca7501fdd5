// The user's answer to a shown notification: the button chosen (an action identifier of its
// category, or the centre's default-action or dismiss identifier) and the request it answers.
#pragma once

#include "Platform/Notifications/NotificationRequest.h"

#include <QDateTime>
#include <QString>

namespace Platform {

struct NotificationResponse {
    QString actionIdentifier;
    NotificationRequest request;
    QDateTime deliveredAt;
    // True for a click on the notification itself and for a button with the foreground
    // option: the delegate should bring a window to the front.
    bool activatesApplication = false;
};

} // namespace Platform
