// Reshaping tracked time: cutting a closed segment in two at a moment inside it, and joining
// two neighbouring segments that describe the same activity into the first. Corrections stay
// with the first part of a cut and follow the absorbed segment of a join. Nothing here saves.
#pragma once

#include <QDateTime>

class ActivitySegment;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// Same source, usage profile, idle state, app, title, domain, task, project, method and
// review status; both closed; the second starting 0 to 5 s after the first ends, or exactly
// as it ends when they carry a usage profile.
bool canMergeSegments(const ActivitySegment& first, const ActivitySegment& second);

// The first takes the second's end, both durations and both applied sets, and the second's
// corrections; the second is deleted. False, changing nothing, when the pair cannot merge or
// the corrections cannot be read.
bool mergeSegments(ActivitySegment& first, ActivitySegment& second,
                   Store::ModelContext& modelContext, const QDateTime& now);

// The new second part from `moment` to the old end, with everything else copied; the segment
// keeps the first part. None, changing nothing, unless the segment is closed and the moment
// lies strictly inside it.
ActivitySegment* splitSegment(ActivitySegment& segment, const QDateTime& moment,
                              Store::ModelContext& modelContext, const QDateTime& now);

} // namespace IssueCommands
