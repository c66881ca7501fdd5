// One ritual moment due every day at a time of day.
#pragma once

#include "Routines/RitualNotificationMoment.h"

struct PlannedRitual {
    RitualNotificationMoment moment = RitualNotificationMoment::morning;
    qint64 hour = 0;
    qint64 minute = 0;

    bool operator==(const PlannedRitual&) const = default;
};
