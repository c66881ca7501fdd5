// What the notification delegate needs of the routines area's action handler: performing what
// the chosen button means for the notification's category. Until that handler exists, answers
// to notifications do nothing.
#pragma once

#include <QDateTime>
#include <QFuture>

namespace Platform {
class UserNotificationCenter;
struct NotificationResponse;
} // namespace Platform

class NotificationActionHandling {
public:
    virtual ~NotificationActionHandling() = default;

    // Main thread; never fails. The future ends when the work is done. A category it does not
    // know is its own to decide about.
    virtual QFuture<void> handle(const Platform::NotificationResponse& response,
                                 Platform::UserNotificationCenter& center,
                                 const QDateTime& now) = 0;
};
