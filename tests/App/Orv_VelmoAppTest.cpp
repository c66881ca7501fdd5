#include "App/Widgets/Orv_VelmoApp.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestWait.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowScene.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Platform/Store/ModelContainer.h"
#include "Routines/NotificationActionContract.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

// Every isolation flag keeps the store in memory and the notifications recorded (their
// categories registered all the same); only
// previews and tests go without the status item.
TEST(Orv_VelmoApp, IsolationFlagsDecideTheStoreTheNotificationsAndTheStatusItem)
{
    struct Case {
        const char* name;
        ProcessFlags flags;
        bool menuBarInserted;
    };
    const Case cases[] = {
        {"previews", {true, false, false}, false},
        {"tests", {false, true, false}, false},
        {"automation", {false, false, true}, true},
    };
    TestSupport::TempFolder home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = Orv_VelmoApp::make(c.flags);
        ASSERT_TRUE(app);
        EXPECT_EQ(app.value()->isMenuBarInserted(), c.menuBarInserted);
        EXPECT_NE(dynamic_cast<Platform::RecordingNotificationCenter*>(
                      &app.value()->notificationCenter()),
                  nullptr);
        EXPECT_NE(app.value()->notificationCenter().delegate(), nullptr);
        EXPECT_EQ(app.value()->notificationCenter().notificationCategories(),
                  NotificationActionContract::categories());
    }
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing is written to disk";
    qunsetenv("XDG_DATA_HOME");
}

// The first window opens at launch; later requests from outside a window open another one
// once every window is closed.
TEST(Orv_VelmoApp, TheNavigatorOpensAMainWindowWhenNoneIsOpen)
{
    auto made = Orv_VelmoApp::make(ProcessFlags{false, true, false});
    ASSERT_TRUE(made);
    Orv_VelmoApp& app = *made.value();
    app.showScenes();
    ASSERT_EQ(app.mainWindowScene().windows().size(), 1);
    app.mainWindowScene().windows().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(app.mainWindowScene().windows().isEmpty());

    app.navigator().requestFilter(TaskFilter(TaskFilter::Kind::upcoming), true);
    ASSERT_EQ(app.mainWindowScene().windows().size(), 1);
    MainWindow* window = app.mainWindowScene().windows().first();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));
}

// The flags are the application's own from the moment it is made: what becomes of the
// caller's value afterwards changes nothing, so a test process never starts the runtime
// services when its window shows.
TEST(Orv_VelmoApp, KeepsTheFlagsItWasMadeWith)
{
    Platform::UserDefaults::useInMemoryStandardSuite();
    ProcessFlags flags{false, true, false};
    auto made = Orv_VelmoApp::make(flags);
    ASSERT_TRUE(made);
    flags = ProcessFlags{};
    Orv_VelmoApp& app = *made.value();
    app.showScenes();
    ASSERT_EQ(app.mainWindowScene().windows().size(), 1);
    EXPECT_FALSE(app.runtimeServices().lifecycle().isRunning);
}

// The desktop entry's actions open what their menu item and key open, in the window there is or
// in a new one.
TEST(Orv_VelmoApp, TheDesktopActionsOpenTheNewItemAndQuickCapture)
{
    Platform::UserDefaults::useInMemoryStandardSuite();
    auto made = Orv_VelmoApp::make(ProcessFlags{false, true, false});
    ASSERT_TRUE(made);
    Orv_VelmoApp& app = *made.value();
    app.showScenes();
    ASSERT_EQ(app.mainWindowScene().windows().size(), 1);
    MainWindow* window = app.mainWindowScene().windows().first();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    app.performDesktopAction(QStringLiteral("new-task"));
    EXPECT_TRUE(window->state().isNewTaskPresented());
    EXPECT_EQ(window->state().quickCreateInitialMode(), QuickCreateInitialMode::task);
    window->state().setNewTaskPresented(false);

    // Quick capture is a navigation request, taken once the window has the keyboard again.
    app.performDesktopAction(QStringLiteral("quick-capture"));
    EXPECT_TRUE(TestSupport::waitFor([&] { return window->state().isNewTaskPresented(); },
                                     TestSupport::patienceMs));
    EXPECT_EQ(window->state().quickCreateInitialMode(), QuickCreateInitialMode::askVelmo);
    window->state().setNewTaskPresented(false);

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(app.mainWindowScene().windows().isEmpty());
    app.performDesktopAction(QStringLiteral("new-task"));
    ASSERT_EQ(app.mainWindowScene().windows().size(), 1) << "no window opens for the action";
    EXPECT_TRUE(app.mainWindowScene().windows().first()->state().isNewTaskPresented());
}
