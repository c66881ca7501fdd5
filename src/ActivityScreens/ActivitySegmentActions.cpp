#include "ActivityScreens/ActivitySegmentActions.h"

#include "ActivityScreens/AttributionRuleActions.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Commands/AttributionCorrections.h"
#include "Commands/RuleActions.h"
#include "Commands/SegmentGrouping.h"
#include "Commands/SegmentSplitMerge.h"
#include "Commands/WriteGate.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

#include <QUuid>
#include <algorithm>

void ActivitySegmentActions::assignSegment(ActivitySegment* segment, IssueTask* task,
                                           Project* project, AttributionMethod method,
                                           double confidence, ActivityReviewStatus reviewStatus)
{
    if (!m_state.writeGate().permit())
        return;
    const QDateTime now = m_state.modelContext().clock().now();
    IssueCommands::recordRuleFailure(*segment,
                                     AttributionRuleActions::rulesByName(m_state.modelContext()));
    Project* resolved = project ? project : (task ? task->project() : nullptr);
    IssueCommands::recordAttributionCorrection(*segment, task, resolved, method, confidence,
                                               reviewStatus, QStringLiteral("manual_assignment"),
                                               m_state.modelContext(), now);
    segment->setTask(task);
    segment->setProject(resolved);
    segment->setAttributionMethod(method);
    segment->setConfidence(std::clamp(confidence, 0.0, 1.0));
    segment->setTypedReviewStatus(reviewStatus);
    segment->setUpdatedAt(now);
    if (task) {
        const QString detail = segment->appName() + QStringLiteral(" atribuído (") +
                               TaskLogic::formatDuration(segment->durationMilliseconds() / 1000) +
                               u')';
        m_state.modelContext().insert(std::make_unique<IssueEventLog>(
            IssueLogKind::attributionChanged,
            method == AttributionMethod::aiInference ? LogActor::aiAttribution : LogActor::user,
            detail, now, task));
    }
    m_state.writeGate().save();
}

void ActivitySegmentActions::clearSegmentAssignment(ActivitySegment* segment)
{
    if (!m_state.writeGate().permit())
        return;
    const QDateTime now = m_state.modelContext().clock().now();
    IssueCommands::recordRuleFailure(*segment,
                                     AttributionRuleActions::rulesByName(m_state.modelContext()));
    IssueCommands::recordAttributionCorrection(
        *segment, nullptr, nullptr, AttributionMethod::unassigned, 0, ActivityReviewStatus::pending,
        QStringLiteral("clear_assignment"), m_state.modelContext(), now);
    IssueCommands::clearSegmentAssignment(*segment, now);
    m_state.writeGate().save();
}

void ActivitySegmentActions::markSegmentReviewStatus(ActivitySegment* segment,
                                                     ActivityReviewStatus reviewStatus)
{
    if (!m_state.writeGate().permit())
        return;
    const QDateTime now = m_state.modelContext().clock().now();
    IssueCommands::recordAttributionCorrection(*segment, segment->task(), segment->project(),
                                               segment->attributionMethod(), segment->confidence(),
                                               reviewStatus, QStringLiteral("review_status_change"),
                                               m_state.modelContext(), now);
    segment->setTypedReviewStatus(reviewStatus);
    segment->setUpdatedAt(now);
    m_state.writeGate().save();
}

void ActivitySegmentActions::changeSegmentTask(ActivitySegment* segment, IssueTask* task)
{
    if (!task) {
        clearSegmentAssignment(segment);
        return;
    }
    assignSegment(segment, task, nullptr, AttributionMethod::activeTask, 1.0,
                  ActivityReviewStatus::accepted);
}

void ActivitySegmentActions::deleteSegment(ActivitySegment* segment)
{
    if (!m_state.writeGate().permit())
        return;
    Store::ModelContext& context = m_state.modelContext();
    const QString identity =
        IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName());
    // A correction left pointing at nothing is worse than a session kept.
    const auto corrections = context.tryFetch<AttributionCorrection>();
    if (!corrections) {
        m_state.writeGate().inform(segmentDeletionRefusedMessage);
        return;
    }
    for (AttributionCorrection* correction : corrections.value())
        if (correction->segment() == segment)
            context.remove(correction);
    context.remove(segment);
    if (!m_state.writeGate().save())
        return;
    const QList<ActivitySegment*> left = context.fetch<ActivitySegment>();
    const QList<ActivityAppUsageAggregate*> totals = context.fetch<ActivityAppUsageAggregate>();
    const bool appRemains =
        std::any_of(left.begin(), left.end(),
                    [&](const ActivitySegment* other) {
                        return IssueCommands::activityAppIdentity(other->appBundleId(),
                                                                  other->appName()) == identity;
                    }) ||
        std::any_of(totals.begin(), totals.end(), [&](const ActivityAppUsageAggregate* total) {
            return total->appIdentity() == identity;
        });
    if (!appRemains && m_state.selectedActivityAppIdentity() == identity)
        m_state.setSelectedActivityAppIdentity(std::nullopt);
}

ActivitySegment* ActivitySegmentActions::mergeCandidate(const ActivitySegment& segment) const
{
    Store::FetchDescriptor<ActivitySegment> byStart;
    byStart.sortBy = {{QStringLiteral("startedAt"), true}};
    const QList<ActivitySegment*> ordered = m_state.modelContext().fetch(byStart);
    const qsizetype index = ordered.indexOf(&segment);
    if (index < 0 || index + 1 >= ordered.size())
        return nullptr;
    ActivitySegment* next = ordered.at(index + 1);
    return IssueCommands::canMergeSegments(segment, *next) ? next : nullptr;
}

bool ActivitySegmentActions::splitSegment(ActivitySegment* segment, const QDateTime& moment)
{
    if (!m_state.writeGate().permit())
        return false;
    ActivitySegment* piece = IssueCommands::splitSegment(*segment, moment, m_state.modelContext(),
                                                         m_state.modelContext().clock().now());
    if (!piece)
        return false;
    m_state.writeGate().save();
    m_state.setSelectedActivitySegment(piece);
    return true;
}

bool ActivitySegmentActions::mergeSegment(ActivitySegment* segment, ActivitySegment* candidate)
{
    if (!m_state.writeGate().permit())
        return false;
    if (!IssueCommands::mergeSegments(*segment, *candidate, m_state.modelContext(),
                                      m_state.modelContext().clock().now()))
        return false;
    m_state.writeGate().save();
    return true;
}

bool ActivitySegmentActions::groupSegments(const QList<ActivitySegment*>& segments)
{
    if (!m_state.writeGate().permit())
        return false;
    const QString groupID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!IssueCommands::groupActivitySegments(segments, groupID,
                                              m_state.modelContext().clock().now()))
        return false;
    m_state.writeGate().save();
    return true;
}

void ActivitySegmentActions::ungroupSegments(const QList<ActivitySegment*>& segments)
{
    if (!m_state.writeGate().permit())
        return;
    IssueCommands::ungroupActivitySegments(segments, m_state.modelContext().clock().now());
    m_state.writeGate().save();
}

int ActivitySegmentActions::groupSegmentsByTask(const QList<ActivitySegment*>& segments)
{
    if (!m_state.writeGate().permit())
        return 0;
    const int grouped =
        IssueCommands::groupActivitySegmentsByTask(segments, m_state.modelContext().clock().now());
    if (grouped > 0)
        m_state.writeGate().save();
    return grouped;
}

void ActivitySegmentActions::openRule(AttributionRule* rule)
{
    m_state.showClaimedFilter(TaskFilter(TaskFilter::Kind::attributionRules));
    m_state.setSelectedRule(rule);
}

void ActivitySegmentActions::openTask(IssueTask* task)
{
    m_state.setSelectedTask(task);
}

void ActivitySegmentActions::openSegment(ActivitySegment* segment)
{
    m_state.setSelectedActivitySegment(segment);
}
