// What the detail column of one application asks of its window: to open a rule on the
// automation page, or a task or a session's review in the detail column, and the changes to its
// sessions (their task, their deletion, the user's groups). The window guarantees that every change
// goes through its write gate (refused during a local-account reset, saying why) and saves once; a
// refused grouping answers false or 0.
#pragma once

#include <QList>

class ActivitySegment;
class AttributionRule;
class IssueTask;

class ActivityAppDetailHost {
public:
    virtual ~ActivityAppDetailHost() = default;

    // The automation page with the rule alone in the detail column.
    virtual void openRule(AttributionRule* rule) = 0;
    virtual void openTask(IssueTask* task) = 0;
    // The session's review in the detail column, in place of the app.
    virtual void openSegment(ActivitySegment* segment) = 0;
    // A session row's pick: the task as the active task, or none to clear.
    virtual void changeSegmentTask(ActivitySegment* segment, IssueTask* task) = 0;
    // With its corrections; the detail closes once the app has nothing left.
    virtual void deleteSegment(ActivitySegment* segment) = 0;
    virtual bool groupSegments(const QList<ActivitySegment*>& segments) = 0;
    virtual void ungroupSegments(const QList<ActivitySegment*>& segments) = 0;
    // The number of sessions grouped.
    virtual int groupSegmentsByTask(const QList<ActivitySegment*>& segments) = 0;
};
