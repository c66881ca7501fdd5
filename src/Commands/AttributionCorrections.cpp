/*
 * Writes a before-and-after record of an attribution change, and resets a segment to unassigned.
 * The "before" half is read from the segment itself, so recordAttributionCorrection has to run
 * before the segment is changed, including by clearSegmentAssignment.
 */
#include "Commands/AttributionCorrections.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <cmath>

namespace IssueCommands {

void recordAttributionCorrection(ActivitySegment& segment, IssueTask* newTask, Project* newProject,
                                 AttributionMethod newMethod, double newConfidence,
                                 ActivityReviewStatus newReviewStatus, const QString& reason,
                                 Store::ModelContext& modelContext, const QDateTime& now)
{
    // Records are compared by pointer. From a confidence of 0.8, a new 0.80005 counts as the same
    // and 0.802 does not. A different reason alone records nothing.
    if (segment.task() == newTask && segment.project() == newProject &&
        segment.attributionMethod() == newMethod &&
        segment.typedReviewStatus() == newReviewStatus &&
        std::abs(segment.confidence() - newConfidence) <= 0.0001)
        return;
    AttributionCorrection::Fields fields;
    fields.segment = &segment;
    fields.previousTask = segment.task();
    fields.previousProject = segment.project();
    fields.previousMethodRawValue = rawValue(segment.attributionMethod());
    fields.previousReviewStatus = rawValue(segment.typedReviewStatus());
    fields.previousConfidence = segment.confidence();
    fields.newTask = newTask;
    fields.newProject = newProject;
    fields.newMethodRawValue = rawValue(newMethod);
    fields.newReviewStatus = rawValue(newReviewStatus);
    fields.newConfidence = std::clamp(newConfidence, 0.0, 1.0);
    fields.reason = reason;
    fields.createdAt = now;
    modelContext.insert(std::make_unique<AttributionCorrection>(fields));
}

// The set of applied rules is left as it is. The segment becomes eligible for the rule run again,
// but rules already applied to it are still skipped there.
void clearSegmentAssignment(ActivitySegment& segment, const QDateTime& now)
{
    segment.setTask(nullptr);
    segment.setProject(nullptr);
    segment.setAttributionMethodRawValue(rawValue(AttributionMethod::unassigned));
    segment.setConfidence(0);
    segment.setReviewStatus(rawValue(ActivityReviewStatus::pending));
    segment.setUpdatedAt(now);
}

} // namespace IssueCommands
