/*
 * Exercises the state behind one main window: its destination filter, the item selected for the
 * detail column, the sidebar, the write guard and the signals. The state works on a test store's
 * context and asks a fake meeting submission for its phase, so a test can lock or unlock writes by
 * setting that phase. Records are saved to the store first and then selected or queried through
 * the state. Refused actions are recognised by two things together: the value stays as it was and
 * infoMessage() carries the reason.
 */
#include "App/MainWindow/MainWindowState.h"
#include "FakeMeetingSubmission.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <gtest/gtest.h>

namespace {

using Phase = TimelineMeetingSubmissionPhase;

// The state is declared last because it is given the store's context and the address of the fake
// meeting; both must exist before it and outlive it.
class MainWindowStateTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, store.context().clock().now()};
    FakeMeetingSubmission meeting;
    MainWindowState state{store.context(), &meeting};
};

} // namespace

TEST_F(MainWindowStateTest, StartsOnTodayWithNothingSelectedAndTheDefaultSidebar)
{
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_FALSE(state.hasDetailSelection());
    EXPECT_TRUE(state.isSidebarShown());
    EXPECT_EQ(state.effectiveSidebarWidth(), 220);
    EXPECT_EQ(state.windowWidth(), 0);
}

// Each selection clears the kinds marked in its row; clearing one clears nothing else.
TEST_F(MainWindowStateTest, SelectingOneKindOfItemClearsTheKindsItExcludes)
{
    IssueTask* task = records.task();
    Project* project = records.project(QStringLiteral("Obra"));
    TagDefinition* tag = records.tag(QStringLiteral("casa"), QStringLiteral("red"));
    ActivitySegment* segment = records.segment(task);
    ASSERT_TRUE(store.context().save());

    // Selections are made in an order that lets the compatible ones pile up: the segment survives
    // the project, and both survive the task, while the tag and its creation mode do not.
    state.setSelectedTag(tag);
    state.setCreatingTag(true);
    state.setSelectedActivitySegment(segment);
    state.setSelectedProject(project);
    state.setSelectedTask(task);
    EXPECT_EQ(state.selectedTask(), task);
    EXPECT_EQ(state.selectedProject(), project) << "a task keeps the project";
    EXPECT_EQ(state.selectedActivitySegment(), segment) << "and the activity segment";
    EXPECT_EQ(state.selectedTag(), nullptr);
    EXPECT_FALSE(state.isCreatingTag());
    // With a task, a project and a segment all selected, the task decides the detail content; once
    // it is cleared, the project comes ahead of the segment.
    EXPECT_EQ(state.detailContent(), WorkspaceDetailKinds::task);

    state.setSelectedTask(nullptr);
    EXPECT_EQ(state.selectedProject(), project) << "clearing the task changes nothing else";
    EXPECT_EQ(state.detailContent(), WorkspaceDetailKinds::project);

    state.setSelectedActivityAppIdentity(QStringLiteral("org.gnome.Nautilus"));
    EXPECT_EQ(state.selectedProject(), nullptr);
    EXPECT_EQ(state.selectedActivitySegment(), nullptr);

    // The segment and the app identity exclude each other in both directions: setting the segment
    // empties the identity, and setting the identity next makes the app the detail content.
    state.setSelectedActivitySegment(segment);
    EXPECT_EQ(state.selectedActivityAppIdentity(), std::nullopt);
    state.setSelectedActivityAppIdentity(QStringLiteral("firefox"));
    EXPECT_EQ(state.detailContent(), WorkspaceDetailKinds::activityApp);

    // Clearing the detail selection leaves the destination filter alone.
    state.clearDetailSelection();
    EXPECT_FALSE(state.hasDetailSelection());
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
}

TEST_F(MainWindowStateTest, ARecordDeletedFromTheStoreLeavesTheSelection)
{
    IssueTask* task = records.task();
    ASSERT_TRUE(store.context().save());
    state.setSelectedTask(task);
    // The selection is read after the save that completes the deletion; from then on the state
    // must give null rather than the removed record.
    store.context().remove(task);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(state.selectedTask(), nullptr);
    EXPECT_FALSE(state.hasDetailSelection());
}

TEST_F(MainWindowStateTest, TheGuardRefusesWhileAMeetingIsSavedOrTheLocalDataAreDeleted)
{
    // These three phases all block writing, including confirmed; editing, tried below, lets it
    // through.
    for (const Phase phase : {Phase::saving, Phase::retryable, Phase::confirmed}) {
        SCOPED_TRACE(int(phase));
        meeting.setPhase(phase);
        // The message is emptied on each pass, otherwise the reason left by the previous phase
        // could be mistaken for this one's.
        state.setInfoMessage(std::nullopt);
        EXPECT_FALSE(state.writeGate().permit(WriteGate::Guard::globalAction));
        EXPECT_EQ(state.infoMessage(), MeetingSaveLock::reason(phase));
        // Guards the comparison above, which two empty texts would also satisfy.
        EXPECT_FALSE(MeetingSaveLock::reason(phase).isEmpty());
    }
    meeting.setPhase(Phase::editing);
    state.setInfoMessage(std::nullopt);
    EXPECT_TRUE(state.writeGate().permit(WriteGate::Guard::globalAction));
    EXPECT_EQ(state.infoMessage(), std::nullopt);

    // The reset is held through static functions, not by this fixture, so the lease has to be
    // given back at the end or the lock would carry over into later tests in the same process.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_FALSE(state.writeGate().permit(WriteGate::Guard::globalAction));
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    LocalAccountLifecycle::finishReset(*lease);
}

TEST_F(MainWindowStateTest, ASidebarClickNavigatesOnceAndClosesTheDetailColumn)
{
    IssueTask* task = records.task();
    ASSERT_TRUE(store.context().save());
    state.setSelectedTask(task);
    // Today is already the destination, so the click returns without closing the detail column.
    state.navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.selectedTask(), task) << "the row already selected changes nothing";

    // A click during a save is refused as a whole: the destination stays on today and the reason
    // is posted.
    meeting.setPhase(Phase::saving);
    state.navigateFromSidebar(TaskFilter(TaskFilter::Kind::upcoming));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.infoMessage(), MeetingSaveLock::reason(Phase::saving));

    meeting.setPhase(Phase::editing);
    state.navigateFromSidebar(TaskFilter(TaskFilter::Kind::upcoming));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));
    EXPECT_EQ(state.selectedTask(), nullptr);

    state.setSelectedTask(task);
    // Unlike a sidebar click, this closes the detail column even though upcoming is already the
    // destination.
    state.showClaimedFilter(TaskFilter(TaskFilter::Kind::upcoming));
    EXPECT_EQ(state.selectedTask(), nullptr) << "a claimed destination applies even when shown";
}

TEST_F(MainWindowStateTest, TheSidebarWidthFollowsADragWithinItsLimits)
{
    // The argument is an offset from the stored width, not a width: 220 + 200 = 420, held to the
    // upper limit of 280.
    state.dragSidebar(200);
    EXPECT_EQ(state.effectiveSidebarWidth(), 280);
    state.endSidebarDrag(200);
    EXPECT_EQ(state.sidebarWidth(), 280);
    EXPECT_EQ(state.effectiveSidebarWidth(), 280);
    // The offset now counts from the 280 just stored: 280 - 100 = 180, raised to the lower limit
    // of 200.
    state.endSidebarDrag(-100);
    EXPECT_EQ(state.sidebarWidth(), 200);

    state.toggleSidebar();
    EXPECT_FALSE(state.isSidebarShown());
    state.toggleSidebar();
    EXPECT_TRUE(state.isSidebarShown());
}

TEST_F(MainWindowStateTest, ASelectedProjectHasASidebarRowWhileSelected)
{
    Project* pinned = records.project(QStringLiteral("Obra"));
    pinned->setIsPinned(true);
    Project* parent = records.project(QStringLiteral("Casa"));
    Project* child = records.project(QStringLiteral("Cozinha"), parent);
    // Being pinned is not enough for a row: this project has a parent, so it stays out of the
    // list.
    child->setIsPinned(true);
    Project* twin = records.project(QStringLiteral("Alvenaria"), parent);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(state.sidebarProjects(), QList<Project*>{pinned}) << "no pinned subproject";

    // The selected project is neither pinned nor top-level; being the destination is what gives it
    // a row, which goes away with the next filter.
    state.setSelectedFilter(
        TaskFilter::project(twin->stableID(), QStringLiteral("Casa / Alvenaria")));
    EXPECT_EQ(state.sidebarProjects(), (QList<Project*>{twin, pinned}));
    state.setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.sidebarProjects(), QList<Project*>{pinned});
    // An id that matches no project adds no row and leaves the pinned ones in place.
    state.setSelectedFilter(TaskFilter::project(QStringLiteral("gone"), QStringLiteral("X")));
    EXPECT_EQ(state.sidebarProjects(), QList<Project*>{pinned});
}

TEST_F(MainWindowStateTest, UnscheduledTodayTasksAreOpenTasksOfTodayWithoutAStart)
{
    // The day key comes from the store's own clock, so the tasks fall on the same today that the
    // state works with.
    const QString today = TaskCalendar::current().day(store.context().clock().now()).rawValue();
    IssueTask::Fields timed = records.taskFields(QStringLiteral("com hora"));
    timed.scheduledDayKey = today;
    // A start time makes the task scheduled, so it does not count although it is on today's day.
    timed.scheduledAt = store.context().clock().now();
    records.task(timed);
    ASSERT_TRUE(store.context().save());
    EXPECT_FALSE(state.hasUnscheduledTodayTasks());

    IssueTask::Fields unknown = records.taskFields(QStringLiteral("estado estranho"));
    unknown.scheduledDayKey = today;
    // A status text outside the known ones still counts as open, so such a task is not silently
    // dropped.
    unknown.statusRawValue = QStringLiteral("Arquivo");
    records.task(unknown);
    ASSERT_TRUE(store.context().save());
    EXPECT_TRUE(state.hasUnscheduledTodayTasks());
}

TEST_F(MainWindowStateTest, AResetReturnsToTodayWithNothingSearchedOrPresented)
{
    IssueTask* task = records.task();
    ASSERT_TRUE(store.context().save());
    // Every value the reset is to clear is first moved off its default, so that each check below
    // can fail; the notifications flag is set to show what the reset leaves.
    state.setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    state.setSelectedTask(task);
    state.setTaskSearchText(QStringLiteral("contrato"));
    state.setActiveChips({TaskFilterChip{TaskFilterParameter::priority, QStringLiteral("Alta")}});
    state.setSelectedQuickFilterName(QStringLiteral("Urgentes"));
    state.presentQuickCreate(QuickCreateInitialMode::askVelmo);
    state.setNotificationsPresented(true);

    state.resetForAccountReset();
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_FALSE(state.hasDetailSelection());
    EXPECT_TRUE(state.taskSearchText().isEmpty());
    EXPECT_TRUE(state.activeChips().isEmpty());
    EXPECT_EQ(state.selectedQuickFilterName(), std::nullopt);
    EXPECT_FALSE(state.isNewTaskPresented());
    EXPECT_TRUE(state.isNotificationsPresented()) << "the notices popover is left as it is";
}

TEST_F(MainWindowStateTest, ARenamedSelectedProjectRelabelsItsDestination)
{
    Project* parent = records.project(QStringLiteral("Casa"));
    Project* project = records.project(QStringLiteral("Obra"), parent);
    ASSERT_TRUE(store.context().save());
    state.queries().projects(); // the window has read its projects
    state.setSelectedProject(project);
    state.setSelectedFilter(
        TaskFilter::project(project->stableID(), QStringLiteral("Casa / Obra")));

    // The project keeps its stable id and only its name changes, so the destination still points
    // at it and just the label, parent path included, has to follow.
    project->setName(QStringLiteral("Reforma"));
    ASSERT_TRUE(store.context().save());
    // The new label is expected once the projects have been read again after the save.
    state.queries().projects();
    EXPECT_EQ(state.selectedFilter(),
              TaskFilter::project(project->stableID(), QStringLiteral("Casa / Reforma")));

    // With a tag as the destination there is no project label to renew, and the rename must not
    // bring the project back as the destination.
    state.setSelectedFilter(TaskFilter::tag(QStringLiteral("casa")));
    project->setName(QStringLiteral("Pintura"));
    ASSERT_TRUE(store.context().save());
    state.queries().projects();
    EXPECT_EQ(state.selectedFilter(), TaskFilter::tag(QStringLiteral("casa")));
}

TEST_F(MainWindowStateTest, TheTrackingButtonPausesAndResumesTheSettingsRecord)
{
    // Toggling without a settings record must not create one.
    state.toggleTracking();
    EXPECT_EQ(store.context().fetchCount<AppSettings>(), 0) << "nothing without a record";

    AppSettings* record = records.settings();
    record->setTrackingEnabled(true);
    // Set 60 seconds back so that the time stamped by the toggle is strictly later even if the
    // clock does not advance during the test.
    const QDateTime before = store.context().clock().now().addSecs(-60);
    record->setUpdatedAt(before);
    ASSERT_TRUE(store.context().save());
    state.toggleTracking();
    EXPECT_FALSE(record->trackingEnabled());
    EXPECT_GT(record->updatedAt(), before);
    // The toggle saves its own change; nothing is left pending in the context.
    EXPECT_FALSE(store.context().hasChanges());
    state.toggleTracking();
    EXPECT_TRUE(record->trackingEnabled());

    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    // While the lease is held the toggle is refused: tracking stays on, as the previous toggle
    // left it, and the reason is posted.
    state.toggleTracking();
    EXPECT_TRUE(record->trackingEnabled());
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    LocalAccountLifecycle::finishReset(*lease);
}

// Only the toolbar lays out by the window's width: a resize announces it alone, and the rest of
// the window, which follows `changed`, is not drawn again for it.
TEST_F(MainWindowStateTest, AWidthChangeIsAnnouncedApartFromTheWindowsOtherChanges)
{
    int changes = 0;
    int widths = 0;
    QObject::connect(&state, &MainWindowState::changed, [&] { ++changes; });
    QObject::connect(&state, &MainWindowState::windowWidthChanged, [&] { ++widths; });
    // From the initial 0, the calls give 1200, the same 1200 again, and 900: three calls but two
    // changes, hence two announcements.
    state.setWindowWidth(1200);
    state.setWindowWidth(1200);
    state.setWindowWidth(900);
    EXPECT_EQ(state.windowWidth(), 900);
    EXPECT_EQ(widths, 2) << "once per new width";
    EXPECT_EQ(changes, 0);
}
