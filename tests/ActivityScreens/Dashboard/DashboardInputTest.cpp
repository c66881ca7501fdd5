// The snapshot copied out of real tasks: the blocked flag, and the minute its instant is floored
// to.
#include "ActivityScreens/Dashboard/DashboardInput.h"
#include "Model/Tasks/IssueTask.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;

// One snapshot is taken of three stored tasks and then compared with two later ones of the same
// tasks. Only the moment differs between them, so equality here depends on the minute alone.
TEST(DashboardInputTest, CopiesTasksAndComparesWithinTheMinute)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, inSaoPaulo(2026, 3, 10, 9));
    IssueTask* blocker = records.task(QStringLiteral("Antes"));
    IssueTask* done = records.task(QStringLiteral("Feita"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    // The blocker is itself never completed, which is what keeps this finished task blocked.
    done->setBlockedBy(blocker);
    IssueTask* doing = records.task(QStringLiteral("Andando"));
    doing->setExecutionStatus(ExecutionStatus::doing);

    // The order of this list fixes the indexes used below: 0 is the finished task, 1 the one under
    // way, 2 the blocker.
    const auto at = [&](const QDateTime& now) {
        return DashboardInput::snapshot({done, doing, blocker}, AppDateRange::defaultValue(),
                                        TestSupport::saoPauloCalendar, now);
    };
    const DashboardInput input = at(inSaoPaulo(2026, 3, 10, 10, 15, 5));
    EXPECT_TRUE(input.tasks[0].completed);
    EXPECT_TRUE(input.tasks[0].blocked) << "completed and still blocked by an open task";
    EXPECT_TRUE(input.tasks[1].doing);
    EXPECT_FALSE(input.tasks[2].blocked);
    // 10:15:05 and 10:15:59 both floor to 10:15, while 10:16:00 is already the next minute.
    EXPECT_EQ(input, at(inSaoPaulo(2026, 3, 10, 10, 15, 59)));
    EXPECT_FALSE(input == at(inSaoPaulo(2026, 3, 10, 10, 16, 0)));
}
