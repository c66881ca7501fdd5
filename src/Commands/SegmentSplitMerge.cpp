/*
 * Joins two neighbouring closed segments into the first, or cuts one closed segment into two. Both
 * operations do their checks and read what they need before changing anything, so a refusal leaves
 * the segments as they were. The results stay pending in the model context until the caller saves.
 */
#include "Commands/SegmentSplitMerge.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

bool canMergeSegments(const ActivitySegment& first, const ActivitySegment& second)
{
    // App name, path, browser profile and confidence are not compared; after a merge the first
    // segment's values stand.
    if (first.source() != second.source() || first.usageProfileID() != second.usageProfileID() ||
        first.idleState() != second.idleState() || first.appBundleId() != second.appBundleId() ||
        first.windowTitleSanitized() != second.windowTitleSanitized() ||
        first.domain() != second.domain() || first.task() != second.task() ||
        first.project() != second.project() ||
        first.attributionMethod() != second.attributionMethod() ||
        first.typedReviewStatus() != second.typedReviewStatus())
        return false;
    if (!first.endedAt() || !second.endedAt())
        return false;
    // The gap is signed: a second segment that starts before the first ends gives a negative
    // number and fails both tests below.
    const qint64 gapMilliseconds = first.endedAt()->msecsTo(second.startedAt());
    if (first.usageProfileID())
        return gapMilliseconds == 0;
    return gapMilliseconds >= 0 && gapMilliseconds <= 5000;
}

bool mergeSegments(ActivitySegment& first, ActivitySegment& second,
                   Store::ModelContext& modelContext, const QDateTime& now)
{
    if (!canMergeSegments(first, second))
        return false;
    // Fetched before any change, because a failure here must leave both segments whole.
    const auto corrections = modelContext.tryFetch<AttributionCorrection>();
    if (!corrections)
        return false;
    // What the second segment contributes is worked out before it is removed below.
    const std::optional<QDateTime> end = second.endedAt();
    const qint64 duration = first.durationMilliseconds() + second.durationMilliseconds();
    const QSet<QString> applied =
        first.appliedAttributionRuleIDs() | second.appliedAttributionRuleIDs();
    // Corrections move over before the removal, so that none still refers to the removed segment.
    for (AttributionCorrection* correction : corrections.value()) {
        if (correction->segment() == &second)
            correction->setSegment(&first);
    }
    modelContext.remove(&second);
    first.setEndedAt(end);
    // The sum leaves out the gap: 60 s and 30 s with 4 s between them give 90 s, although start to
    // end spans 94 s.
    first.setDurationMilliseconds(duration);
    first.setAppliedAttributionRuleIDs(applied);
    first.setUpdatedAt(now);
    return true;
}

ActivitySegment* splitSegment(ActivitySegment& segment, const QDateTime& moment,
                              Store::ModelContext& modelContext, const QDateTime& now)
{
    const std::optional<QDateTime> end = segment.endedAt();
    if (!end || moment <= segment.startedAt() || moment >= *end)
        return nullptr;
    // Both lengths come from the timestamps, not from the stored duration: 10:00 to 10:30 cut at
    // 10:10 gives 10 and 20 minutes.
    const qint64 firstLength = segment.startedAt().msecsTo(moment);
    const qint64 secondLength = moment.msecsTo(*end);
    if (firstLength < 0 || secondLength < 0)
        return nullptr;

    ActivitySegment::Fields fields;
    fields.startedAt = moment;
    fields.endedAt = end;
    fields.durationMilliseconds = secondLength;
    fields.appBundleId = segment.appBundleId();
    fields.appName = segment.appName();
    fields.windowTitleSanitized = segment.windowTitleSanitized();
    fields.browserProfileName = segment.browserProfileName();
    fields.domain = segment.domain();
    fields.pathSanitized = segment.pathSanitized();
    fields.idleState = segment.idleState();
    fields.attributionMethodRawValue = rawValue(segment.attributionMethod());
    fields.confidence = segment.confidence();
    fields.reviewStatus = segment.reviewStatus();
    fields.sourceRawValue = rawValue(segment.source());
    fields.appliedAttributionRuleIDsRawValue =
        StableIDSetText::encode(segment.appliedAttributionRuleIDs());
    fields.userGroupingID = segment.userGroupingID();
    fields.task = segment.task();
    fields.project = segment.project();
    fields.createdAt = now;
    fields.updatedAt = now;
    auto second = std::make_unique<ActivitySegment>(fields);
    // The usage profile is set apart from the other fields. Without it the two parts would differ
    // in profile and canMergeSegments would refuse to join them again.
    second->setUsageProfileID(segment.usageProfileID());

    // The first part ends exactly where the second starts, a gap of 0, which passes the merge test
    // with or without a usage profile.
    segment.setEndedAt(moment);
    segment.setDurationMilliseconds(firstLength);
    segment.setUpdatedAt(now);
    return modelContext.insert(std::move(second));
}

} // namespace IssueCommands
