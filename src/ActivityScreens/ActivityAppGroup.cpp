/*
 * Cuts a list of segments to the rolling window, splits it by application and adds up the time,
 * borrowing the segment pointers without changing or owning them. Callers window first and group
 * second, since grouping takes whatever it is given. Each group is sorted and totalled on its own
 * before the groups are ranked against each other by those totals.
 */
#include "ActivityScreens/ActivityAppGroup.h"

#include "ActivityScreens/RuleTitles.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"

#include <QHash>
#include <QSet>
#include <algorithm>

qint64 ActivityAppGroup::totalMilliseconds() const
{
    return ActivityGrouping::totalMilliseconds(segments);
}

int ActivityAppGroup::taskCount() const
{
    // Three segments of one task, one of another and one without a task count as 2. Deleted tasks
    // are skipped, though their segments still add to the group's time.
    QSet<QString> ids;
    for (const ActivitySegment* segment : segments)
        if (const IssueTask* task = segment->task(); task && !task->isDeleted())
            ids.insert(task->stableID());
    return int(ids.size());
}

namespace ActivityGrouping {

QList<ActivitySegment*> windowedSegments(const QList<ActivitySegment*>& segments,
                                         qint64 windowHours, const QDateTime& now)
{
    // With 24 hours the cutoff lies 86400 seconds before `now`. Only the start is tested: a
    // segment starting exactly at the cutoff stays, while one that began a minute earlier is
    // dropped whole, even if it ran on into the window.
    const QDateTime cutoff = now.addSecs(-windowHours * 3600);
    QList<ActivitySegment*> kept;
    for (ActivitySegment* segment : segments)
        if (segment->startedAt() >= cutoff)
            kept << segment;
    return kept;
}

QList<ActivityAppGroup> groupedByApp(const QList<ActivitySegment*>& segments)
{
    QList<ActivityAppGroup> groups;
    // Stores positions, not pointers to groups, because appending to `groups` may move its
    // elements.
    QHash<QString, qsizetype> indexOfIdentity;
    for (ActivitySegment* segment : segments) {
        const QString identity =
            IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName());
        const auto found = indexOfIdentity.constFind(identity);
        if (found != indexOfIdentity.constEnd()) {
            groups[*found].segments << segment;
            continue;
        }
        indexOfIdentity.insert(identity, groups.size());
        groups.append({identity, segment->appName(), segment->appBundleId(), {segment}});
    }
    // Totals are summed once here instead of at each comparison, and keyed by identity because the
    // sort moves the groups around.
    QHash<QString, qint64> totals;
    for (ActivityAppGroup& group : groups) {
        sortNewestFirst(group.segments);
        totals.insert(group.identity, group.totalMilliseconds());
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const ActivityAppGroup& a, const ActivityAppGroup& b) {
                         const qint64 first = totals.value(a.identity);
                         const qint64 second = totals.value(b.identity);
                         if (first != second)
                             return first > second;
                         return localizedCaseInsensitiveLess(a.appName, b.appName);
                     });
    return groups;
}

void sortNewestFirst(QList<ActivitySegment*>& segments)
{
    // The comparison must stay strict: with `>=`, equal starts would each precede the other, which
    // the sort does not allow.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const ActivitySegment* a, const ActivitySegment* b) {
                         return a->startedAt() > b->startedAt();
                     });
}

qint64 totalMilliseconds(const QList<ActivitySegment*>& segments)
{
    qint64 total = 0;
    for (const ActivitySegment* segment : segments)
        total += IssueCommands::activityDurationMilliseconds(*segment);
    return total;
}

} // namespace ActivityGrouping
