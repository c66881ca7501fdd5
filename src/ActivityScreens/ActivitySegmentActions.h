// The window's actions on tracked segments from the activity page, its app detail and its
// segment review: re-attributing, clearing and reviewing a segment (each leaving a correction
// first, and charging the rule that had attributed it), changing a session's task, deleting a
// session with its corrections, splitting and merging, and the user's session groups. Every
// change refuses during a local-account reset, saying why, and saves once.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionMethod.h"

#include <QDateTime>
#include <QList>

class ActivitySegment;
class IssueTask;
class ScreenHost;
class Project;

class ActivitySegmentActions {
public:
    explicit ActivitySegmentActions(ScreenHost& state) : m_state(state) {}

    // The project is the given one, else the task's; a task gets a history entry.
    void assignSegment(ActivitySegment* segment, IssueTask* task, Project* project,
                       AttributionMethod method, double confidence,
                       ActivityReviewStatus reviewStatus);
    void clearSegmentAssignment(ActivitySegment* segment);
    void markSegmentReviewStatus(ActivitySegment* segment, ActivityReviewStatus reviewStatus);
    // A session row's pick: the task as the active task, or none to clear.
    void changeSegmentTask(ActivitySegment* segment, IssueTask* task);
    // With its corrections; the app detail closes once the app has nothing left.
    void deleteSegment(ActivitySegment* segment);

    // The segment right after this one by start, when the two can merge.
    ActivitySegment* mergeCandidate(const ActivitySegment& segment) const;
    // The second piece becomes the selected segment.
    bool splitSegment(ActivitySegment* segment, const QDateTime& moment);
    bool mergeSegment(ActivitySegment* segment, ActivitySegment* candidate);

    bool groupSegments(const QList<ActivitySegment*>& segments);
    void ungroupSegments(const QList<ActivitySegment*>& segments);
    int groupSegmentsByTask(const QList<ActivitySegment*>& segments);

private:
    ScreenHost& m_state;
};
