// A notification to post: its identifier (adding another request with the same identifier
// replaces it, pending or shown), its content and when it fires. Without a trigger it is
// shown at once.
#pragma once

#include "Platform/Notifications/NotificationContent.h"
#include "Platform/Notifications/NotificationError.h"
#include "Platform/Notifications/NotificationTrigger.h"

#include <QString>
#include <optional>

namespace Platform {

struct NotificationRequest {
    QString identifier;
    NotificationContent content;
    std::optional<NotificationTrigger> trigger;

    // Why a centre refuses the request: an empty identifier, a trigger that can never be
    // used, or user info holding anything but texts and finite numbers.
    std::optional<NotificationError> validationError() const;

    friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

} // namespace Platform
