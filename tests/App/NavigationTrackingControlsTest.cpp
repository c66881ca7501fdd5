#include "App/Widgets/NavigationTrackingControls.h"
#include "App/MainWindow/MainWindowState.h"
#include "MenuBar/MenuBarRecords.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QLabel>
#include <gtest/gtest.h>

// The day's segments, read ahead as the program does before its window, are counted when the
// controls are first polished, as the window first shows them, not when they are made: from the
// spans the read ahead worked out, the segments themselves taken once the controls have painted,
// showing the same time. A save afterwards still moves the time.
TEST(NavigationTrackingControlsTest, TodaysTimeIsReadWhenTheControlsAreFirstPolished)
{
    Platform::UserDefaults::useInMemoryStandardSuite();
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    const QDateTime now = store.context().clock().now();
    TestSupport::TestRecords(store, now).segment(now.addSecs(-600), now.addSecs(-300));
    ASSERT_TRUE(store.context().save().ok());

    Store::ModelContext& context = store.reopen();
    MenuBarRecords::prefetchActivitySegments(context, TaskCalendar::current().dayContaining(now));
    MainWindowState state(context, nullptr);
    NavigationTrackingControls controls(state, context);
    const QLabel* time = nullptr;
    for (const QLabel* label : controls.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->accessibleName() == QStringLiteral("Tempo rastreado hoje"))
            time = label;
    }
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(context.prefetchesTaken(), 0) << "nothing read while the controls are made";
    EXPECT_TRUE(time->text().isEmpty());

    controls.ensurePolished();
    EXPECT_EQ(time->text(), QStringLiteral("00:05:00"));
    EXPECT_EQ(controls.trackedTime(), time);
    EXPECT_EQ(context.prefetchesTaken(), 0) << "the segments are left until the first paint";

    controls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    ASSERT_TRUE(TestSupport::waitFor([&] { return context.prefetchesTaken() == 2; }))
        << "the day's closed and open segments, read ahead, taken after the paint";
    EXPECT_EQ(time->text(), QStringLiteral("00:05:00"));

    TestSupport::TestRecords(store, now).segment(now.addSecs(-120), std::nullopt);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(time->text(), QStringLiteral("00:07:00"));
}
