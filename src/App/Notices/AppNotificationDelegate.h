// The notification centre's delegate for the life of the process: every answer to one of the
// application's notifications, whatever its category, goes to the action handler with the
// time it arrived on the application's clock. The desktop shows a notification the same way
// whether or not the application is in front, so there is no presentation choice to make here.
#pragma once

#include "Platform/Notifications/UserNotificationCenterDelegate.h"

class NotificationActionHandling;
namespace Platform {
class Clock;
}

class AppNotificationDelegate final : public Platform::UserNotificationCenterDelegate {
public:
    // The handler may be absent; it and the clock must outlive the delegate.
    AppNotificationDelegate(NotificationActionHandling* handler, const Platform::Clock& clock);

    void didReceive(Platform::UserNotificationCenter& center,
                    const Platform::NotificationResponse& response) override;

private:
    NotificationActionHandling* m_handler;
    const Platform::Clock& m_clock;
};
