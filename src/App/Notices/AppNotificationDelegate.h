// The notification centre's delegate for the life of the process: every answer to one of the
// application's notifications, whatever its category, goes to the action handler with the
// time it arrived. The desktop shows a notification the same way whether or not the
// application is in front, so there is no presentation choice to make here.
#pragma once

#include "Platform/Notifications/UserNotificationCenterDelegate.h"

#include <QDateTime>
#include <functional>

class NotificationActionHandling;

class AppNotificationDelegate final : public Platform::UserNotificationCenterDelegate {
public:
    // The handler may be absent; it must outlive the delegate.
    explicit AppNotificationDelegate(
        NotificationActionHandling* handler = nullptr,
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); });

    void didReceive(Platform::UserNotificationCenter& center,
                    const Platform::NotificationResponse& response) override;

private:
    NotificationActionHandling* m_handler;
    std::function<QDateTime()> m_now;
};
