// One occurrence of a routine on one day and the time it is to be moved to, for that day only.
#pragma once

#include <QDateTime>
#include <QString>

struct RoutineScheduleExceptionPlacement {
    QString occurrenceID;
    QDateTime originalScheduledAt;
    QDateTime newScheduledAt;
};
