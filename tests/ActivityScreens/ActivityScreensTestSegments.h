// Tracked segments for the activity page's suites: an application, a start some minutes
// before the suites' clock, an optional length, and the task they count for.
#pragma once

#include "Model/Activity/ActivitySegment.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"
#include "TestTime.h"

namespace ActivityScreensTesting {

inline const QDateTime activityClock = TestSupport::utc(2026, 3, 10, 12);
// The clock the page models read, standing at that instant.
inline const Platform::ManualClock activityManualClock(activityClock);

struct SegmentShape {
    QString bundle;
    QString name;
    int minutesAgo = 0;
    std::optional<int> lengthMinutes; // open without one
    IssueTask* task = nullptr;
};

inline ActivitySegment* trackedSegment(TestSupport::TestStore& store, const SegmentShape& shape)
{
    ActivitySegment::Fields fields;
    fields.appBundleId = shape.bundle;
    fields.appName = shape.name;
    fields.startedAt = activityClock.addSecs(-60 * shape.minutesAgo);
    if (shape.lengthMinutes)
        fields.endedAt = fields.startedAt.addSecs(60 * *shape.lengthMinutes);
    fields.task = shape.task;
    fields.appliedAttributionRuleIDsRawValue = QStringLiteral("[]");
    return store.insert<ActivitySegment>(fields);
}

} // namespace ActivityScreensTesting
