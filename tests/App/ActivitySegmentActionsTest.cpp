/*
 * Runs the segment actions against a store kept in a temporary directory and reads the effects
 * back from the segments, the correction records and the window state. The fixture passes the
 * store's context to the state and the state to the actions, so a test can change a segment
 * directly and then see what an action makes of it. Several tests save first, because the checks
 * on pending changes and the rollback need a known saved state. They cover reassignment,
 * splitting, merging, grouping, deletion and selection, along with refusals that must leave the
 * data as it was.
 */
#include "ActivityScreens/ActivitySegmentActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Segment times are offsets from this UTC instant, so the results do not depend on the local time
// zone.
const QDateTime segmentActionsStart = TestSupport::utc(2026, 3, 2, 10);

class ActivitySegmentActionsTest : public ::testing::Test {
protected:
    // End and duration both come from lengthMinutes and so agree: segment(10, 5) runs from 10:10
    // to 10:15 and lasts 300'000 ms. App name and bundle ID are fixed, so the title is what tells
    // neighbouring segments apart.
    ActivitySegment* segment(int startMinute, int lengthMinutes, const QString& title = {})
    {
        ActivitySegment::Fields fields;
        fields.appName = QStringLiteral("Editor");
        fields.appBundleId = QStringLiteral("org.editor");
        fields.windowTitleSanitized = title;
        fields.startedAt = segmentActionsStart.addSecs(60 * startMinute);
        fields.endedAt = fields.startedAt.addSecs(60 * lengthMinutes);
        fields.durationMilliseconds = 60'000 * lengthMinutes;
        fields.appliedAttributionRuleIDsRawValue = QStringLiteral("[]");
        return store.insert<ActivitySegment>(fields);
    }
    int corrections() { return int(store.context().fetchCount<AttributionCorrection>()); }

    // Members are built in the order declared, and each needs the one before it: the folder gives
    // the path, the path the store, the store the state, the state the actions. Destruction runs
    // the other way, so the store is gone before its directory is removed.
    QTemporaryDir folder;
    const QString storePath = QDir(folder.path()).filePath(QStringLiteral("activity.store"));
    TestSupport::TestStore store{storePath};
    MainWindowState state{store.context(), nullptr};
    ActivitySegmentActions actions{state};
};

TEST_F(ActivitySegmentActionsTest, ReattributingChargesTheRuleRecordsACorrectionAndSaves)
{
    auto* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Site")});
    auto* task = store.insert<IssueTask>(
        IssueTask::Fields{.title = QStringLiteral("Contrato"), .project = project});
    auto* other = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Outra")});
    auto* rule = store.insert<AttributionRule>();
    // The rule points at other, and the segment below is set up as if this rule had placed it
    // there. Moving it to a different task then contradicts the rule, which is what raises its
    // failure count.
    store.insert<RuleAction>(RuleAction::Fields{.task = other})->setRule(rule);
    ActivitySegment* tracked = segment(0, 5);
    tracked->setTask(other);
    tracked->setAttributionMethod(AttributionMethod::deterministicRule);
    tracked->setAppliedAttributionRuleIDs({rule->stableID()});
    // This is the state the rollback below returns to; without the save, tracked itself would be
    // an unsaved insertion.
    ASSERT_TRUE(store.context().save().ok());

    {
        // The actions refuse to work while the reset is under way. The checks inside are EXPECT,
        // which carry on after a failure, so finishReset is still reached and later actions are
        // not blocked.
        const auto lease = LocalAccountLifecycle::beginReset();
        actions.assignSegment(tracked, task, nullptr, AttributionMethod::manualTimer, 1.0,
                              ActivityReviewStatus::accepted);
        actions.clearSegmentAssignment(tracked);
        actions.markSegmentReviewStatus(tracked, ActivityReviewStatus::rejected);
        // One minute in is a valid cut for a five-minute segment, and two segments are enough for
        // a group, so the reset is the reason for both refusals.
        EXPECT_FALSE(actions.splitSegment(tracked, tracked->startedAt().addSecs(60)));
        EXPECT_FALSE(actions.groupSegments({tracked, segment(10, 1)}));
        LocalAccountLifecycle::finishReset(*lease);
    }
    // Undoes what is unsaved, such as the segment inserted for the group call. A change that an
    // action had saved would survive and show in the checks that follow.
    store.context().rollback();
    EXPECT_EQ(tracked->task(), other) << "nothing changes during a reset";
    EXPECT_EQ(corrections(), 0);

    // The confidence of 1.4 is above the range and ends up as 1.0.
    actions.assignSegment(tracked, task, nullptr, AttributionMethod::manualTimer, 1.4,
                          ActivityReviewStatus::accepted);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(rule->failureCount(), 1);
    EXPECT_EQ(tracked->project(), project) << "the task's project";
    EXPECT_EQ(tracked->confidence(), 1.0);
    EXPECT_EQ(corrections(), 1);
    ASSERT_EQ(task->eventLogs().size(), 1);
    // The length comes from the segment's duration: 300'000 ms is written as 5m 0s.
    EXPECT_EQ(task->eventLogs().first()->detail(), "Editor atribuído (5m 0s)");

    // Passes 1.0, the value kept from 1.4, so every argument equals what the segment already
    // holds.
    actions.assignSegment(tracked, task, nullptr, AttributionMethod::manualTimer, 1.0,
                          ActivityReviewStatus::accepted);
    EXPECT_EQ(corrections(), 1) << "a change that changes nothing records nothing";

    // The status was accepted, so this is a real change and adds a second correction; clearing the
    // task adds the third. The rule is not charged again, since the assignment being cleared was
    // made by hand.
    actions.markSegmentReviewStatus(tracked, ActivityReviewStatus::needsReview);
    actions.changeSegmentTask(tracked, nullptr);
    EXPECT_EQ(tracked->task(), nullptr);
    EXPECT_EQ(tracked->attributionMethod(), AttributionMethod::unassigned);
    EXPECT_EQ(rule->failureCount(), 1);
    QStringList reasons;
    for (AttributionCorrection* correction : store.context().fetch<AttributionCorrection>())
        reasons << correction->reason();
    // Sorted so that the comparison does not depend on the order in which the store returns the
    // records.
    reasons.sort();
    EXPECT_EQ(reasons,
              (QStringList{"clear_assignment", "manual_assignment", "review_status_change"}));

    // The method follows from the task given: none gives unassigned, a task gives activeTask.
    actions.changeSegmentTask(tracked, other);
    EXPECT_EQ(tracked->attributionMethod(), AttributionMethod::activeTask);
}

TEST_F(ActivitySegmentActionsTest, SplitSelectsTheSecondPieceAndMergeJoinsTheNextCompatible)
{
    // The three segments touch: 10:00 to 10:10, 10:10 to 10:15 and 10:15 to 10:20. The second has
    // a neighbour after it but no candidate, because the titles differ.
    ActivitySegment* first = segment(0, 10, QStringLiteral("Doc"));
    ActivitySegment* alike = segment(10, 5, QStringLiteral("Doc"));
    ActivitySegment* unlike = segment(15, 5, QStringLiteral("Outro"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(actions.mergeCandidate(*first), alike);
    EXPECT_EQ(actions.mergeCandidate(*alike), nullptr);
    EXPECT_EQ(actions.mergeCandidate(*unlike), nullptr) << "the last has no candidate";

    // A cut at the very start would leave an empty first piece, so it is refused.
    EXPECT_FALSE(actions.splitSegment(first, first->startedAt()));
    // Cutting at 240 s leaves 4 minutes in first and 6 minutes, 360'000 ms, in the new piece. The
    // call returns only success, so the piece is reached through the selection.
    ASSERT_TRUE(actions.splitSegment(first, first->startedAt().addSecs(240)));
    ActivitySegment* piece = state.selectedActivitySegment();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->durationMilliseconds(), 360'000);
    // The new piece now lies between first and alike, so it takes alike's place as candidate.
    // Merging adds 240'000 and 360'000 back to 600'000 ms.
    EXPECT_EQ(actions.mergeCandidate(*first), piece);
    EXPECT_TRUE(actions.mergeSegment(first, piece));
    EXPECT_EQ(first->durationMilliseconds(), 600'000);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_FALSE(actions.mergeSegment(first, unlike));
}

TEST_F(ActivitySegmentActionsTest, GroupsAndDeletionsSaveAndADeletedAppClosesItsDetail)
{
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Contrato")});
    ActivitySegment* a = segment(0, 1);
    ActivitySegment* b = segment(5, 1);
    EXPECT_FALSE(actions.groupSegments({a}));
    ASSERT_TRUE(actions.groupSegments({a, b}));
    EXPECT_EQ(a->userGroupingID(), b->userGroupingID());
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(a->userGroupingID()->size(), 36);
    actions.ungroupSegments({a, b});
    EXPECT_EQ(a->userGroupingID(), std::nullopt);
    // The result counts the segments that were grouped: none while neither has a task, both once
    // they share one.
    EXPECT_EQ(actions.groupSegmentsByTask({a, b}), 0);
    a->setTask(task);
    b->setTask(task);
    EXPECT_EQ(actions.groupSegmentsByTask({a, b}), 2);
    EXPECT_FALSE(store.context().hasChanges());

    // Gives a a correction of its own, so that the deletion below has one to take along.
    actions.changeSegmentTask(a, nullptr);
    ASSERT_EQ(corrections(), 1);
    // Both segments belong to this app. Deleting a leaves b, so the app's detail stays open;
    // deleting b leaves nothing to show and clears the selection.
    state.setSelectedActivityAppIdentity(QStringLiteral("bundle:org.editor"));
    actions.deleteSegment(a);
    EXPECT_EQ(corrections(), 0) << "the corrections go with their segment";
    EXPECT_EQ(state.selectedActivityAppIdentity(), "bundle:org.editor");
    actions.deleteSegment(b);
    EXPECT_EQ(state.selectedActivityAppIdentity(), std::nullopt);
    EXPECT_EQ(store.context().fetchCount<ActivitySegment>(), 0);
}

TEST_F(ActivitySegmentActionsTest, ADeletionWhoseCorrectionsCannotBeReadChangesNothing)
{
    ActivitySegment* tracked = segment(0, 5);
    store.insert<AttributionCorrection>(AttributionCorrection::Fields{.segment = tracked});
    ASSERT_TRUE(store.context().save().ok());

    // The deletion has to fetch the segment's corrections, and that fetch is the one made to fail.
    store.context().failNextFetch(QStringLiteral("disco ilegível"));
    actions.deleteSegment(tracked);
    EXPECT_EQ(state.infoMessage(), ActivitySegmentActions::segmentDeletionRefusedMessage);
    EXPECT_FALSE(store.context().hasChanges());
    // Any change still pending would be written here and show up in the counts below.
    ASSERT_TRUE(store.context().save().ok());

    // A second store on the same path reads what reached the disk, not the objects held by the
    // first.
    TestSupport::TestStore onDisk{storePath};
    EXPECT_EQ(onDisk.context().fetchCount<ActivitySegment>(), 1);
    EXPECT_EQ(onDisk.context().fetchCount<AttributionCorrection>(), 1);
}

TEST_F(ActivitySegmentActionsTest, ASessionOpenedFromItsAppShowsItsReviewInstead)
{
    ActivitySegment* tracked = segment(0, 5);
    state.setSelectedActivityAppIdentity(QStringLiteral("org.editor"));
    actions.openSegment(tracked);
    EXPECT_EQ(state.selectedActivitySegment(), tracked);
    EXPECT_EQ(state.selectedActivityAppIdentity(), std::nullopt)
        << "with the app still selected its detail would hide the review";
}

} // namespace
