// The snapshot copied out of real records: which project a segment takes, when it counts as
// assigned or automatic, the blocked flag, and the minute its instant is floored to.
#include "ActivityScreens/Dashboard/DashboardInput.h"
#include "Model/Activity/ActivitySegment.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;

TEST(DashboardInputTest, CopiesSegmentsWithTheirAttributionAndProject)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, inSaoPaulo(2026, 3, 10, 9));
    Project* taskProject = records.project(QStringLiteral("Obra"));
    Project* ownProject = records.project(QStringLiteral("Jurídico"));
    IssueTask* task = records.task(QStringLiteral("Revisar"), taskProject);

    ActivitySegment* viaTask = records.segment(task);
    viaTask->setAttributionMethod(AttributionMethod::manualTimer);
    ActivitySegment* own = records.segment(task, ownProject);
    own->setAttributionMethod(AttributionMethod::deterministicRule);
    ActivitySegment* unassigned = records.segment(task);
    unassigned->setAttributionMethodRawValue(QStringLiteral("unassigned"));
    ActivitySegment* oddSource = records.segment(nullptr);
    oddSource->setSourceRawValue(QStringLiteral("robot"));
    oddSource->setAttributionMethod(AttributionMethod::activeTask);
    ActivitySegment* manual = records.segment(nullptr);
    manual->setSourceRawValue(QStringLiteral("manual"));

    const DashboardInput input = DashboardInput::snapshot(
        {viaTask, own, unassigned, oddSource, manual}, {}, AppDateRange::defaultValue(),
        TestSupport::saoPauloCalendar, inSaoPaulo(2026, 3, 10, 10, 15, 59));
    ASSERT_EQ(input.segments.size(), 5);
    EXPECT_EQ(input.segments[0].projectName, QStringLiteral("Obra")) << "the task's project";
    EXPECT_EQ(input.segments[0].taskID, task->stableID());
    EXPECT_TRUE(input.segments[0].assigned) << "a manual timer with a task is assigned";
    EXPECT_EQ(input.segments[1].projectID, ownProject->stableID()) << "its own project first";
    EXPECT_EQ(input.segments[1].projectName, QStringLiteral("Jurídico"));
    EXPECT_FALSE(input.segments[2].assigned) << "unassigned even with a task";
    EXPECT_TRUE(input.segments[3].automatic) << "an unknown source reads as the tracker's";
    EXPECT_FALSE(input.segments[3].assigned) << "no task and no project";
    EXPECT_FALSE(input.segments[4].automatic);
    EXPECT_EQ(input.now, inSaoPaulo(2026, 3, 10, 10, 15));
}

TEST(DashboardInputTest, CopiesTasksAndComparesWithinTheMinute)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, inSaoPaulo(2026, 3, 10, 9));
    IssueTask* blocker = records.task(QStringLiteral("Antes"));
    IssueTask* done = records.task(QStringLiteral("Feita"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    done->setBlockedBy(blocker);
    IssueTask* doing = records.task(QStringLiteral("Andando"));
    doing->setExecutionStatus(ExecutionStatus::doing);

    const auto at = [&](const QDateTime& now) {
        return DashboardInput::snapshot({}, {done, doing, blocker}, AppDateRange::defaultValue(),
                                        TestSupport::saoPauloCalendar, now);
    };
    const DashboardInput input = at(inSaoPaulo(2026, 3, 10, 10, 15, 5));
    EXPECT_TRUE(input.tasks[0].completed);
    EXPECT_TRUE(input.tasks[0].blocked) << "completed and still blocked by an open task";
    EXPECT_TRUE(input.tasks[1].doing);
    EXPECT_FALSE(input.tasks[2].blocked);
    EXPECT_EQ(input, at(inSaoPaulo(2026, 3, 10, 10, 15, 59)));
    EXPECT_FALSE(input == at(inSaoPaulo(2026, 3, 10, 10, 16, 0)));
}
