/*
 * Carries out the changes to sessions, each as one closure passed through `run()` to the window's
 * write gate. Closures hand their outcome back through captured locals, which the method reads
 * once `run()` returns. Where an assignment or review status changes, the correction is recorded
 * before the segment is touched, while the old values are still there. Selection and page changes
 * go directly to the screen state, after any write they depend on.
 */
#include "ActivityScreens/ActivitySegmentActions.h"

#include "ActivityScreens/ActivityPages.h"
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
#include "Platform/Core/Result.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

#include <QUuid>
#include <algorithm>

// Ascending by start, unlike the list in `ActivityRecords`, because `mergeCandidate()` takes the
// following element as the later session.
ActivitySegmentActions::ActivitySegmentActions(ScreenHost& state)
    : m_state(state), m_byStart(state.screenContext().liveQuery<ActivitySegment>(
                          {.sortBy = {{QStringLiteral("startedAt"), true}}}))
{
}

ActivitySegmentActions::~ActivitySegmentActions() = default;

// The closures capture locals by reference and the callers read them straight afterwards, so the
// change has to run before this returns, never later. The result is the gate's own answer.
bool ActivitySegmentActions::run(const std::function<void(Store::ModelContext&)>& change)
{
    return m_state.writeGate().run(WriteGate::saveFailedText, change);
}

void ActivitySegmentActions::assignSegment(ActivitySegment* segment, IssueTask* task,
                                           Project* project, AttributionMethod method,
                                           double confidence, ActivityReviewStatus reviewStatus)
{
    run([&](Store::ModelContext& store) {
        // One time stamp serves the correction, the segment and the log entry, so they agree
        // exactly.
        const QDateTime now = store.clock().now();
        // This and the correction below need the segment as it was; after the setters its former
        // task, project and method are gone.
        IssueCommands::recordRuleFailure(*segment, AttributionRuleActions::rulesByName(store));
        // An explicit project wins over the task's own; with neither, the project is cleared.
        Project* resolved = project ? project : (task ? task->project() : nullptr);
        IssueCommands::recordAttributionCorrection(*segment, task, resolved, method, confidence,
                                                   reviewStatus,
                                                   QStringLiteral("manual_assignment"), store, now);
        segment->setTask(task);
        segment->setProject(resolved);
        segment->setAttributionMethod(method);
        // Keeps the stored confidence within 0 to 1, so 1.3 is stored as 1.0.
        segment->setConfidence(std::clamp(confidence, 0.0, 1.0));
        segment->setTypedReviewStatus(reviewStatus);
        segment->setUpdatedAt(now);
        // A segment may be given a project alone. The log entry belongs to a task, so without one
        // there is nothing to log.
        if (!task)
            return;
        // Whole seconds only: 90500 milliseconds are formatted as 90 seconds.
        const QString detail = segment->appName() + QStringLiteral(" atribuído (") +
                               TaskLogic::formatDuration(segment->durationMilliseconds() / 1000) +
                               u')';
        store.insert(std::make_unique<IssueEventLog>(
            IssueLogKind::attributionChanged,
            method == AttributionMethod::aiInference ? LogActor::aiAttribution : LogActor::user,
            detail, now, task));
    });
}

void ActivitySegmentActions::clearSegmentAssignment(ActivitySegment* segment)
{
    run([&](Store::ModelContext& store) {
        const QDateTime now = store.clock().now();
        // Same order as in `assignSegment()`: both records are made before the assignment is
        // wiped. The correction carries no task or project and a confidence of 0, which describes
        // the state the segment is about to have.
        IssueCommands::recordRuleFailure(*segment, AttributionRuleActions::rulesByName(store));
        IssueCommands::recordAttributionCorrection(
            *segment, nullptr, nullptr, AttributionMethod::unassigned, 0,
            ActivityReviewStatus::pending, QStringLiteral("clear_assignment"), store, now);
        IssueCommands::clearSegmentAssignment(*segment, now);
    });
}

void ActivitySegmentActions::markSegmentReviewStatus(ActivitySegment* segment,
                                                     ActivityReviewStatus reviewStatus)
{
    run([&](Store::ModelContext& store) {
        const QDateTime now = store.clock().now();
        // Passes the segment's present task, project, method and confidence, so the correction
        // differs from the current state only in the status. No rule failure is recorded, as the
        // assignment itself stays.
        IssueCommands::recordAttributionCorrection(
            *segment, segment->task(), segment->project(), segment->attributionMethod(),
            segment->confidence(), reviewStatus, QStringLiteral("review_status_change"), store,
            now);
        segment->setTypedReviewStatus(reviewStatus);
        segment->setUpdatedAt(now);
    });
}

// A null task means clearing. Otherwise the null project lets `assignSegment()` take the task's
// own, and the choice counts as accepted with full confidence.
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
    // Read before the write, because the segment must not be used once it has been removed.
    const QString identity =
        IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName());
    bool refused = false;
    // Starts as true so that a closure that stops early leaves the selected application alone.
    bool appRemains = true;
    const bool saved = run([&](Store::ModelContext& store) {
        // A correction left pointing at nothing is worse than a session kept.
        const auto corrections = store.tryFetch<AttributionCorrection>();
        // Tells a failed fetch from an empty list. Leaving before the first removal means that
        // nothing is deleted.
        if (!corrections) {
            refused = true;
            return;
        }
        for (AttributionCorrection* correction : corrections.value())
            if (correction->segment() == segment)
                store.remove(correction);
        store.remove(segment);
        const QList<ActivitySegment*> left = store.fetch<ActivitySegment>();
        const QList<ActivityAppUsageAggregate*> totals = store.fetch<ActivityAppUsageAggregate>();
        // The application remains if another session or a lifetime total has its identity, since
        // its detail can still show figures from either. This counts on the fetch leaving out the
        // segment removed just above.
        appRemains =
            std::any_of(left.begin(), left.end(),
                        [&](const ActivitySegment* other) {
                            return IssueCommands::activityAppIdentity(other->appBundleId(),
                                                                      other->appName()) == identity;
                        }) ||
            std::any_of(totals.begin(), totals.end(), [&](const ActivityAppUsageAggregate* total) {
                return total->appIdentity() == identity;
            });
    });
    // A refusal has its own message, separate from the gate's text for a failed save, and leaves
    // the selection as it is.
    if (refused) {
        m_state.writeGate().inform(segmentDeletionRefusedMessage);
        return;
    }
    // The selection is dropped only after a successful save, and only if it points at the
    // application that has just lost its last record.
    if (saved && !appRemains && m_state.selectedActivityAppIdentity() == identity)
        m_state.setSelectedActivityAppIdentity(std::nullopt);
}

// Considers only the immediate next session across all applications. With A at 9:00, B at 9:10 and
// A at 9:20, the first A is checked against B, never against the second A. Null when the segment
// is not in the list, is the last one, or may not be merged with its neighbour.
ActivitySegment* ActivitySegmentActions::mergeCandidate(const ActivitySegment& segment) const
{
    const QList<ActivitySegment*>& ordered = m_byStart->results();
    const qsizetype index = ordered.indexOf(&segment);
    if (index < 0 || index + 1 >= ordered.size())
        return nullptr;
    ActivitySegment* next = ordered.at(index + 1);
    return IssueCommands::canMergeSegments(segment, *next) ? next : nullptr;
}

bool ActivitySegmentActions::splitSegment(ActivitySegment* segment, const QDateTime& moment)
{
    ActivitySegment* piece = nullptr;
    run([&](Store::ModelContext& store) {
        piece = IssueCommands::splitSegment(*segment, moment, store, store.clock().now());
    });
    // Without a new piece the selection stays where it was; otherwise it moves to that piece.
    if (!piece)
        return false;
    m_state.setSelectedActivitySegment(piece);
    return true;
}

bool ActivitySegmentActions::mergeSegment(ActivitySegment* segment, ActivitySegment* candidate)
{
    bool merged = false;
    run([&](Store::ModelContext& store) {
        merged = IssueCommands::mergeSegments(*segment, *candidate, store, store.clock().now());
    });
    return merged;
}

bool ActivitySegmentActions::groupSegments(const QList<ActivitySegment*>& segments)
{
    bool grouped = false;
    run([&](Store::ModelContext& store) {
        // One fresh identifier is shared by all the segments passed, so each call forms a group
        // distinct from earlier ones.
        const QString groupID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        grouped = IssueCommands::groupActivitySegments(segments, groupID, store.clock().now());
    });
    return grouped;
}

void ActivitySegmentActions::ungroupSegments(const QList<ActivitySegment*>& segments)
{
    run([&](Store::ModelContext& store) {
        IssueCommands::ungroupActivitySegments(segments, store.clock().now());
    });
}

int ActivitySegmentActions::groupSegmentsByTask(const QList<ActivitySegment*>& segments)
{
    // Stays 0 if the change never runs, which the detail model reports as nothing to group.
    int grouped = 0;
    run([&](Store::ModelContext& store) {
        grouped = IssueCommands::groupActivitySegmentsByTask(segments, store.clock().now());
    });
    return grouped;
}

void ActivitySegmentActions::openRule(AttributionRule* rule)
{
    // Brings up the rules page and then selects the rule on it; nothing is written, so the gate is
    // not involved.
    m_state.showClaimedFilter(TaskFilter(ActivityPages::attributionRules));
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
