// What the application detail says about one application: usage since tracking began (the
// stored totals with every segment added on top), the rules that touched it or name it, and
// its sessions in display groups, one per user grouping and one per lone segment.
#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class ActivityAppUsageAggregate;
class ActivitySegment;
class AttributionRule;

struct ActivityAppUsageMetric {
    QString id; // the application identity
    QString appName;
    QString appBundleID;
    qint64 durationMilliseconds = 0;
    qint64 sessionCount = 0;
    QSet<QString> taskStableIDs;
    QDateTime firstUsedAt;
    QDateTime lastUsedAt;
};

struct ActivitySessionDisplayGroup {
    QString id; // "group:" and the grouping ID, or "single:" and the loaded segment's identity
    std::optional<QString> groupingID;
    QList<ActivitySegment*> segments; // newest start first

    qint64 totalMilliseconds() const;
    // A grouping of two or more segments; one left alone draws as a single session.
    bool isUnified() const { return groupingID && segments.size() >= 2; }
};

namespace ActivityAppAnalytics {

// By duration, most first, then by name in the reader's order.
QList<ActivityAppUsageMetric> lifetimeMetrics(const QList<ActivitySegment*>& segments,
                                              const QList<ActivityAppUsageAggregate*>& aggregates);
// Rules applied to one of the segments, or with an app or bundle trigger that names the
// application; by name in the reader's order.
QList<AttributionRule*> associatedRules(const QList<ActivitySegment*>& segments,
                                        const QString& appName, const QString& bundleID,
                                        const QList<AttributionRule*>& rules);
// The newest group first, by the start of each group's newest segment.
QList<ActivitySessionDisplayGroup> sessionGroups(const QList<ActivitySegment*>& segments);

} // namespace ActivityAppAnalytics
