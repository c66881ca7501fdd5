// One application's share of the activity window, and the window and grouping that make the
// activity page's cards: segments that started inside the rolling window, one group per
// application identity, the most tracked time first.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class ActivitySegment;

struct ActivityAppGroup {
    QString identity;
    QString appName;
    QString bundleId;
    QList<ActivitySegment*> segments; // newest start first

    qint64 totalMilliseconds() const;
    // Distinct live tasks of the segments.
    int taskCount() const;
};

namespace ActivityGrouping {

// Segments that started at or after `now` less `windowHours`, in their given order.
QList<ActivitySegment*> windowedSegments(const QList<ActivitySegment*>& segments,
                                         qint64 windowHours, const QDateTime& now);
// One group per application identity; name and bundle of the first segment given; by total
// time, then by name in the reader's order.
QList<ActivityAppGroup> groupedByApp(const QList<ActivitySegment*>& segments);
// Newest start first, keeping the given order among equal starts.
void sortNewestFirst(QList<ActivitySegment*>& segments);
// The sum of each segment's effective length.
qint64 totalMilliseconds(const QList<ActivitySegment*>& segments);

} // namespace ActivityGrouping
