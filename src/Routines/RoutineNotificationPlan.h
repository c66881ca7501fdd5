// One routine occurrence the routine scheduler notifies: its request (whose identifier is also
// the occurrence id of its response record), the routine, and when it was first planned and
// now fires.
#pragma once

#include <QDateTime>
#include <QString>

struct RoutineNotificationPlan {
    QString identifier;
    QString occurrenceID;
    QString routineID;
    QString routineName;
    QDateTime originalScheduledAt;
    QDateTime fireDate;

    bool operator==(const RoutineNotificationPlan&) const = default;
};
