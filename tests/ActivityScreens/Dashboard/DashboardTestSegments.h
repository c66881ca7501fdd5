// A tracked segment for the dashboard's store suites, in the editor.
#pragma once

#include "Model/Activity/ActivitySegment.h"
#include "TestRecords.h"

#include <optional>

namespace DashboardTesting {

// Started `minutes` after `base`, lasting `length` minutes (none: still running).
inline ActivitySegment* segmentAt(TestSupport::TestRecords& records, const QDateTime& base,
                                  int minutes, std::optional<int> length, IssueTask* task = nullptr,
                                  Project* project = nullptr)
{
    ActivitySegment* segment = records.segment(task, project);
    segment->setStartedAt(base.addSecs(60 * minutes));
    if (length) {
        segment->setEndedAt(base.addSecs(60 * (minutes + *length)));
        segment->setDurationMilliseconds(60'000LL * *length);
    }
    segment->setAppBundleId(QStringLiteral("org.example.editor"));
    segment->setAppName(QStringLiteral("Editor"));
    return segment;
}

} // namespace DashboardTesting
