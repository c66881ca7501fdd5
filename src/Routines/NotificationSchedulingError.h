// Why a scheduling operation stopped: a local-account reset began (or its caller cancelled
// it), the permission was refused when it was asked for, or the notification centre refused
// a request. What was added or saved before stays.
#pragma once

#include <QString>

struct NotificationSchedulingError {
    enum class Kind { cancelled, denied, centre };

    Kind kind = Kind::cancelled;
    // The centre's own text; empty for the other kinds.
    QString centreMessage;

    static NotificationSchedulingError cancelled() { return {Kind::cancelled, {}}; }
    static NotificationSchedulingError denied() { return {Kind::denied, {}}; }
    static NotificationSchedulingError centre(const QString& message)
    {
        return {Kind::centre, message};
    }

    QString description() const;
};
