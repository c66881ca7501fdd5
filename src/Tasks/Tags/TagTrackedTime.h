// What the segments of a tag's tasks add to its page: the tracker's time, each segment cut to
// whole seconds (the manual timer's never counts), and the latest end of any of them. Summed from
// the segments loaded as records, or by SQLite from the store's saved rows, which gives the same.
#pragma once

#include "Platform/Store/StoreError.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <optional>

class ActivitySegment;
class IssueTask;
namespace Store {
class ReadOnlyConnection;
}

struct TagTrackedTime {
    qint64 seconds = 0;
    std::optional<QDateTime> lastEnd;

    bool operator==(const TagTrackedTime&) const = default;
    // Keeps `end` when it is the latest so far.
    void noteEnd(const QDateTime& end);

    // Those of `segments` whose task is one of `tasks`.
    static TagTrackedTime of(const QList<ActivitySegment*>& segments,
                             const QSet<const IssueTask*>& tasks);
    // The saved segments of `tasks`, read through the task's index.
    static Store::Result<TagTrackedTime, Store::StoreError>
    read(Store::ReadOnlyConnection& connection, const QList<IssueTask*>& tasks);
};
