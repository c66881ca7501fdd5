// Whether the application may post notifications. The desktop asks no permission: the live
// centre reports `Authorized` while a notification service is on the session bus (running, or
// started by the bus on the first notification) and `NotDetermined` otherwise. `Provisional`
// and `Ephemeral` never come from the desktop; the recording centre can be set to them.
#pragma once

namespace Platform {

enum class NotificationAuthorizationStatus {
    NotDetermined,
    Denied,
    Authorized,
    Provisional,
    Ephemeral
};

} // namespace Platform
