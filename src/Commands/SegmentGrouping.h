// User session groups of tracked segments: segments that share one grouping ID, given by
// hand (any ID the caller makes) or by task ("task:" and the task's stable ID). Nothing here
// checks apps, tasks or adjacency, and nothing saves.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class ActivitySegment;

namespace IssueCommands {

// False, changing nothing, for fewer than two segments.
bool groupActivitySegments(const QList<ActivitySegment*>& segments, const QString& groupID,
                           const QDateTime& now);
void ungroupActivitySegments(const QList<ActivitySegment*>& segments, const QDateTime& now);
// Groups the segments of each live task that has two or more of them; returns how many
// segments were grouped. Lone segments keep their group.
int groupActivitySegmentsByTask(const QList<ActivitySegment*>& segments, const QDateTime& now);

} // namespace IssueCommands
