// What a segment's review asks of its window: to re-attribute, clear or review the segment,
// to split or merge it, and which segment it would merge with. The window guarantees that every
// change goes through its write gate (refused during a local-account reset, saying why) and saves
// once, that a change of the attribution records its correction first, and that a refused split or
// merge answers false.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionMethod.h"

class ActivitySegment;
class IssueTask;
class Project;
class QDateTime;

class ActivitySegmentWriter {
public:
    virtual ~ActivitySegmentWriter() = default;

    // The project is the given one, else the task's.
    virtual void assignSegment(ActivitySegment* segment, IssueTask* task, Project* project,
                               AttributionMethod method, double confidence,
                               ActivityReviewStatus reviewStatus) = 0;
    virtual void clearSegmentAssignment(ActivitySegment* segment) = 0;
    virtual void markSegmentReviewStatus(ActivitySegment* segment,
                                         ActivityReviewStatus reviewStatus) = 0;
    // The second piece becomes the selected segment.
    virtual bool splitSegment(ActivitySegment* segment, const QDateTime& moment) = 0;
    virtual bool mergeSegment(ActivitySegment* segment, ActivitySegment* candidate) = 0;
    // The next segment by start when the two may be merged; null otherwise.
    virtual ActivitySegment* mergeCandidate(const ActivitySegment& segment) const = 0;
};
