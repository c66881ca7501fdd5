// What the desktop can show of the application's notifications.
#pragma once

namespace Platform {

enum class NotificationDesktopSupport {
    unknown,        // not known yet
    full,           // a service that shows buttons runs, or the bus can start one
    withoutButtons, // the service shows the text, but no buttons
    none,           // no notification service in this session
};

} // namespace Platform
