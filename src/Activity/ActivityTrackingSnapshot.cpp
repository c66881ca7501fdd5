#include "Activity/ActivityTrackingSnapshot.h"

#include "Model/Settings/AppSettings.h"

#include <limits>

namespace {

qint64 secondsOfMinutes(qint64 minutes)
{
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 60;
    if (minutes > limit)
        return std::numeric_limits<qint64>::max();
    if (minutes < -limit)
        return std::numeric_limits<qint64>::min();
    return minutes * 60;
}

} // namespace

ActivityTrackingSnapshot ActivityTrackingSnapshot::make(const AppSettings* settings)
{
    if (!settings)
        return {};
    ActivityTrackingSnapshot snapshot;
    if (settings->privateModeEnabled())
        snapshot.state = ActivityTrackingState::privateMode;
    else
        snapshot.state = settings->trackingEnabled() ? ActivityTrackingState::active
                                                     : ActivityTrackingState::paused;
    snapshot.idleThresholdSeconds = secondsOfMinutes(settings->idleThresholdMinutes());
    if (snapshot.state == ActivityTrackingState::active) {
        snapshot.canRecordMetadata = true;
        snapshot.storeFullWindowTitles = settings->storeFullWindowTitles();
        snapshot.storeURLQueryStrings = settings->storeURLQueryStrings();
    }
    return snapshot;
}
