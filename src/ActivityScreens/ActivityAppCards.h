// The activity page's cards, read from the store's saved rows: one per application identity
// among the segments that started inside the rolling window, with its tracked time, its distinct
// tasks and its sessions. SQLite sums the window's rows per stored bundle, name and task, so no
// segment becomes a record; those sums are joined here into identities, which fold case and
// spaces as `IssueCommands::activityAppIdentity` does. The cards are what
// `ActivityGrouping::groupedByApp` makes of the same segments loaded as records.
#pragma once

#include "Platform/Store/StoreError.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Store {
class ReadOnlyConnection;
}

struct ActivityAppCard {
    QString identity;
    QString appName; // and bundle of the newest segment
    QString bundleId;
    qint64 totalMilliseconds = 0; // the sum of each segment's effective length
    int taskCount = 0;            // distinct tasks
    qint64 sessionCount = 0;      // segments

    bool operator==(const ActivityAppCard&) const = default;
};

namespace ActivityAppCards {

// The cards of the saved segments that started at or after `since`: the most tracked time
// first, then by name in the reader's order, then the newest first.
Store::Result<QList<ActivityAppCard>, Store::StoreError> read(Store::ReadOnlyConnection& connection,
                                                              const QDateTime& since);

} // namespace ActivityAppCards
