/*
 * Checks the tray item together with the panel it opens. A saved settings change has to reach the
 * item's tooltip through the label, and toggling has to open, close and reopen one and the same
 * panel window. The fixture's manual clock is shared with the store, and the tests advance it
 * between a close and the next opening, since a toggle at the same instant is taken as part of the
 * closing click. The second test goes through the panel by keyboard, with tracking off and then
 * on.
 */
#include "MenuBar/Widgets/MenuBarExtra.h"
#include "MenuBar/Widgets/MenuBarLabel.h"
#include "MenuBar/Widgets/MenuBarStatusView.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"

#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/QuitAction.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestTime.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowWait.h"

#include <QApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MenuBarExtraTest : public ::testing::Test {
protected:
    MenuBarExtraTest()
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        store.context().setClock(clock);
    }

    // Declared before the store, so the clock outlives the context that is given it. Advancing it
    // is how a test moves time for the item.
    Platform::ManualClock clock{TestSupport::fixtureMorning()};
    TestSupport::TestStore store;
    AppNavigator navigator{Platform::UserDefaults::standard(), [] {}};
    AppRuntimeServices runtimeServices;
    Platform::RecordingNotificationCenter notifications{clock};
};

} // namespace

// The item shows the label's state; a click opens the panel on screen and a second closes it.
TEST_F(MenuBarExtraTest, TheItemFollowsTheLabelAndTogglesThePanel)
{
    MenuBarExtra extra(
        store.context(), navigator, [this] { return runtimeServices.tracker(); }, notifications,
        [](QMenu& menu) { QuitAction::addTo(menu); });
    EXPECT_EQ(extra.trayIcon().toolTip(), extra.label().toolTip());
    EXPECT_FALSE(extra.trayIcon().icon().isNull());

    const QString before = extra.trayIcon().toolTip();
    AppSettings::Fields fields;
    fields.trackingEnabled = true;
    store.insert<AppSettings>(fields);
    ASSERT_TRUE(store.context().save());
    EXPECT_NE(extra.trayIcon().toolTip(), before);
    EXPECT_EQ(extra.trayIcon().toolTip(), extra.label().toolTip());

    extra.togglePanel();
    ASSERT_NE(extra.panel(), nullptr);
    QWidget* window = extra.panel()->window();
    ASSERT_TRUE(TestSupport::waitForExposed(window));
    EXPECT_EQ(extra.panel()->width(), 300);
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(window->geometry()));

    // The second toggle closes the panel. The third comes while the clock still reads the same and
    // must be swallowed, because a click on the item can both dismiss the pop-up and toggle it.
    extra.togglePanel();
    EXPECT_FALSE(window->isVisible());
    extra.togglePanel();
    EXPECT_FALSE(window->isVisible()) << "the click that closed the pop-up does not reopen it";

    clock.advance(1);
    extra.togglePanel();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(extra.panel()->window(), window) << "the same panel opens again";
    // Here the window is closed directly and not through the item, and the item has to learn of
    // it, possibly after some events.
    window->close();
    EXPECT_TRUE(TestSupport::waitFor([&] { return !extra.isPanelOpen(); }));
}

// The panel takes the keyboard when it opens, keeps Tab inside and names every place Tab stops
// at, with tracking off and on.
TEST_F(MenuBarExtraTest, ThePanelNamesEveryTabStop)
{
    MenuBarExtra extra(
        store.context(), navigator, [this] { return runtimeServices.tracker(); }, notifications,
        [](QMenu& menu) { QuitAction::addTo(menu); });
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking ? "rastreando" : "sem rastreamento");
        if (tracking) {
            AppSettings::Fields fields;
            fields.trackingEnabled = true;
            store.insert<AppSettings>(fields);
            ASSERT_TRUE(store.context().save());
        }
        // The first round ends by closing the panel. Without this step the toggle of the second
        // round would fall at the same instant and be ignored.
        clock.advance(1);
        extra.togglePanel();
        ASSERT_NE(extra.panel(), nullptr);
        const QStringList faults = TestSupport::keyboardFaultsOfOpened(extra.panel()->window());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        extra.panel()->window()->close();
        ASSERT_TRUE(TestSupport::waitFor([&] { return !extra.isPanelOpen(); }));
    }
}
