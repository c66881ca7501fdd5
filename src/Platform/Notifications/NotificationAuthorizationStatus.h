// Whether the application may post notifications. The desktop asks no permission: the live
// centre always reports `Authorized`, and what the desktop cannot show it reports apart
// (NotificationDesktopSupport). The other cases never come from the desktop; the recording
// centre can be set to them.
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
