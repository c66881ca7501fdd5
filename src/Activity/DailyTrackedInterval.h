// What today's tracked time needs of one activity segment.
#pragma once

#include "Model/Activity/ActivitySegmentSource.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct DailyTrackedInterval {
    QDateTime startedAt;
    std::optional<QDateTime> endedAt; // none while the segment is open
    // What the tracker recorded; it can be shorter than the span from start to end.
    qint64 durationMilliseconds = 0;
    ActivitySegmentSource source = ActivitySegmentSource::auto_;
    std::optional<QString> appBundleId;

    bool operator==(const DailyTrackedInterval&) const = default;
};
