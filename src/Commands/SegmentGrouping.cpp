/*
 * Puts segments into user groups and takes them out, writing the grouping ID and the update time
 * together through setGroup. Grouping by task collects the segments under their task's stable ID
 * first, so their order in the list does not matter.
 */
#include "Commands/SegmentGrouping.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"

#include <QHash>

namespace IssueCommands {

namespace {
void setGroup(const QList<ActivitySegment*>& segments, const std::optional<QString>& groupID,
              const QDateTime& now)
{
    for (ActivitySegment* segment : segments) {
        segment->setUserGroupingID(groupID);
        segment->setUpdatedAt(now);
    }
}
} // namespace

bool groupActivitySegments(const QList<ActivitySegment*>& segments, const QString& groupID,
                           const QDateTime& now)
{
    if (segments.size() < 2)
        return false;
    setGroup(segments, groupID, now);
    return true;
}

void ungroupActivitySegments(const QList<ActivitySegment*>& segments, const QDateTime& now)
{
    setGroup(segments, std::nullopt, now);
}

int groupActivitySegmentsByTask(const QList<ActivitySegment*>& segments, const QDateTime& now)
{
    QHash<QString, QList<ActivitySegment*>> byTask;
    for (ActivitySegment* segment : segments) {
        const IssueTask* task = segment->task();
        // Segments with no task or a deleted one are left out and keep the group they have.
        if (task && !task->isDeleted())
            byTask[task->stableID()].append(segment);
    }
    int grouped = 0;
    for (auto group = byTask.cbegin(); group != byTask.cend(); ++group) {
        if (group->size() < 2)
            continue;
        // The ID depends on the task alone, so a later call puts new segments into the same group.
        setGroup(*group, QStringLiteral("task:") + group.key(), now);
        grouped += int(group->size());
    }
    return grouped;
}

} // namespace IssueCommands
