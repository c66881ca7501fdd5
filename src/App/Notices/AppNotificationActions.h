// The application's answer to a notification: the routines area's handler records it and does
// what the button means; what it leaves to the application is done here. "Escolher tarefa"
// stores a request for the Today screen and announces it, so that the shell opens the main
// window on it even when none is open, and an answer with the foreground option (or a click
// on the notification) brings the application to the front.
#pragma once

#include "App/Notices/NotificationActionHandling.h"
#include "Platform/Defaults/UserDefaults.h"

#include <functional>

class AppNotificationActions final : public NotificationActionHandling {
public:
    // `bringToFront` raises the main window, opening one if needed.
    explicit AppNotificationActions(
        std::function<void()> bringToFront,
        Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

    QFuture<void> handle(const Platform::NotificationResponse& response,
                         Platform::UserNotificationCenter& center, const QDateTime& now) override;

private:
    std::function<void()> m_bringToFront;
    Platform::UserDefaults& m_defaults;
};
