// Receives the user's answers to notifications, on the main thread. The centre does not own it.
#pragma once

namespace Platform {

class UserNotificationCenter;
struct NotificationResponse;

class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void didReceive(UserNotificationCenter& center,
                            const NotificationResponse& response) = 0;
};

} // namespace Platform
