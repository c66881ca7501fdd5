// Why the notification centre refused a request or could not keep its schedule.
#pragma once

#include <QString>

namespace Platform {

struct NotificationError {
    QString message;
};

} // namespace Platform
