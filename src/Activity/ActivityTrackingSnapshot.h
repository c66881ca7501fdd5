// The tracking fields of the settings record condensed into what one heartbeat (or a status
// display) needs: the state, what may be stored, and the idle threshold. Outside the active
// state nothing may be recorded, so both storage switches read false there.
#pragma once

#include "Activity/ActivityTrackingState.h"

#include <QtGlobal>

class AppSettings;

struct ActivityTrackingSnapshot {
    ActivityTrackingState state = ActivityTrackingState::preparing;
    bool canRecordMetadata = false;
    bool storeFullWindowTitles = false;
    bool storeURLQueryStrings = false;
    qint64 idleThresholdSeconds = 180;

    // Reads the record and writes nothing; no record gives the preparing snapshot above. A
    // threshold too large (or too small) to count in seconds is held at the nearest limit.
    static ActivityTrackingSnapshot make(const AppSettings* settings);

    bool operator==(const ActivityTrackingSnapshot&) const = default;
};
