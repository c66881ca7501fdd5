// One button of a notification category: the identifier a response carries back and the
// title shown on the button.
#pragma once

#include <QString>

namespace Platform {

struct NotificationAction {
    QString identifier;
    QString title;
    // Choosing the button brings the application to the front (the response says so).
    bool foreground = false;

    friend bool operator==(const NotificationAction&, const NotificationAction&) = default;
};

} // namespace Platform
