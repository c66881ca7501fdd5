// The audit of the user's changes to a segment's attribution, and the reset of a segment to
// nobody's. A correction keeps the attribution before and after; recording one leaves the
// segment alone, and a change that changes nothing is not recorded. Nothing here saves.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionMethod.h"

#include <QDateTime>
#include <QString>

class ActivitySegment;
class IssueTask;
class Project;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// Nothing when the task and project are the same records, the method and review status the
// same and the confidence within 0.0001 of the segment's; otherwise one correction, its new
// confidence clamped to 0...1, created at `now`.
void recordAttributionCorrection(ActivitySegment& segment, IssueTask* newTask, Project* newProject,
                                 AttributionMethod newMethod, double newConfidence,
                                 ActivityReviewStatus newReviewStatus, const QString& reason,
                                 Store::ModelContext& modelContext, const QDateTime& now);

// No task, no project, unassigned, confidence 0, pending, updated at `now`.
void clearSegmentAssignment(ActivitySegment& segment, const QDateTime& now);

} // namespace IssueCommands
