/*
 * Checks how requests held by one AppNavigator reach exactly one of several windows. Each window
 * is a recording target paired with its own MainWindowNavigation, which is told when the window is
 * shown, becomes key or closes. Routes wait in the defaults until a window takes them, while the
 * palette and quick-capture requests are flags on the navigator that are cleared once served. The
 * tests read both sides: what a target recorded and whether the request is still waiting.
 */
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Navigation/AppNavigationRequestStore.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/NavigationTarget.h"
#include "Model/Tasks/TaskFilter.h"
#include "Platform/Defaults/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// A main window reduced to what it was asked to open.
class RecordingWindow : public NavigationTarget {
public:
    bool acceptsNavigation() const override { return accepts; }
    void showFilter(const TaskFilter& filter) override { opened.append(filter.id()); }
    // The prefix keeps a task apart from a filter id, as both land in the same list.
    void openTask(const QString& stableID) override
    {
        opened.append(QStringLiteral("task:") + stableID);
    }
    // A false return records nothing and tells the caller that the palette did not open, which
    // keeps the request standing.
    bool openCommandPalette() override
    {
        if (refusesPalette)
            return false;
        opened.append(QStringLiteral("palette"));
        return true;
    }
    void openQuickCapture() override { opened.append(QStringLiteral("quickCapture")); }

    bool accepts = true;
    bool refusesPalette = false;
    QStringList opened;
};

// Declaration order matters here: the navigator refers to the defaults, and each navigation to the
// navigator and its target, so each is built after what it uses and destroyed before it.
class MainWindowNavigationTest : public ::testing::Test {
protected:
    bool hasStoredRequest() const
    {
        return AppNavigationRequestStore::pending(*defaults).has_value();
    }

    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*defaults, [] {}};
    RecordingWindow first;
    RecordingWindow second;
    MainWindowNavigation firstNavigation{navigator, first};
    MainWindowNavigation secondNavigation{navigator, second};
};

} // namespace

TEST_F(MainWindowNavigationTest, AShownKeyWindowTakesTheRequestStoredBeforeLaunch)
{
    // Saved straight to the defaults, past the navigator, as a request left from before any window
    // existed; showing the window is then what must pick it up.
    AppNavigationRequestStore::save(
        AppNavigationRequest::make(AppNavigationRoute::task(QStringLiteral("t1"))), *defaults);

    firstNavigation.windowShown(true);
    EXPECT_EQ(first.opened, QStringList{QStringLiteral("task:t1")});
    EXPECT_FALSE(hasStoredRequest());
    EXPECT_TRUE(navigator.visibleMainWindows().contains(firstNavigation.windowID()));
}

TEST_F(MainWindowNavigationTest, OnlyTheKeyWindowTakesARequest)
{
    firstNavigation.windowShown(false);
    secondNavigation.windowShown(false);

    navigator.request(AppNavigationRoute::quickCapture());
    EXPECT_TRUE(first.opened.isEmpty());
    EXPECT_TRUE(second.opened.isEmpty()) << "the request waits while no window is key";

    // Becoming key is enough to take the waiting request; it is not made a second time.
    secondNavigation.windowKeyChanged(true);
    EXPECT_EQ(second.opened, QStringList{QStringLiteral("quickCapture")});
    EXPECT_FALSE(hasStoredRequest());

    navigator.requestFilter(TaskFilter(TaskFilter::Kind::today), true);
    EXPECT_TRUE(first.opened.isEmpty());
    EXPECT_EQ(second.opened.last(), QStringLiteral("today"));
}

TEST_F(MainWindowNavigationTest, AWindowThatMayNotTakeRequestsLeavesThem)
{
    first.accepts = false;
    firstNavigation.windowShown(true);
    navigator.request(AppNavigationRoute::task(QStringLiteral("t1")));
    EXPECT_TRUE(first.opened.isEmpty());
    EXPECT_TRUE(hasStoredRequest());

    // Changing the flag notifies nobody, so the window loses and regains key status to have the
    // stored request looked at again.
    first.accepts = true;
    firstNavigation.windowKeyChanged(false);
    firstNavigation.windowKeyChanged(true);
    EXPECT_EQ(first.opened, QStringList{QStringLiteral("task:t1")});
}

TEST_F(MainWindowNavigationTest, TheCommandPaletteOpensOnceInTheKeyWindow)
{
    firstNavigation.windowShown(false);
    secondNavigation.windowShown(true);
    navigator.setRequestCommandPalette(true);
    EXPECT_TRUE(first.opened.isEmpty()) << "a window behind the key one leaves it";
    EXPECT_EQ(second.opened, QStringList{QStringLiteral("palette")});
    EXPECT_FALSE(navigator.requestCommandPalette());

    // Either window may answer, so the total is compared: one palette from before plus one now
    // makes 2, whereas two windows answering would make 3.
    secondNavigation.windowKeyChanged(false);
    navigator.setRequestCommandPalette(true);
    EXPECT_EQ(first.opened.size() + second.opened.size(), 2)
        << "with no key window, one shown window opens it";
}

TEST_F(MainWindowNavigationTest, ARefusedCommandPaletteStaysRequested)
{
    first.refusesPalette = true;
    firstNavigation.windowShown(true);
    navigator.setRequestCommandPalette(true);
    EXPECT_TRUE(first.opened.isEmpty());
    EXPECT_TRUE(navigator.requestCommandPalette());

    first.refusesPalette = false;
    // No window event follows the refusal, so the retry is asked for directly.
    firstNavigation.takeWaitingRequests();
    EXPECT_EQ(first.opened, QStringList{QStringLiteral("palette")});
    EXPECT_FALSE(navigator.requestCommandPalette());
}

TEST_F(MainWindowNavigationTest, ARequestMadeWhileOneIsHandledIsTakenAfterIt)
{
    // Makes a second request from inside the handling of the first. The base call runs first, so
    // the filter is recorded ahead of whatever the new request opens.
    class ChainingWindow : public RecordingWindow {
    public:
        explicit ChainingWindow(AppNavigator& navigator) : m_navigator(navigator) {}
        void showFilter(const TaskFilter& filter) override
        {
            RecordingWindow::showFilter(filter);
            m_navigator.setRequestNLQuickCapture(true);
        }

    private:
        AppNavigator& m_navigator;
    };
    ChainingWindow window(navigator);
    MainWindowNavigation navigation(navigator, window);
    navigation.windowShown(true);

    navigator.requestFilter(TaskFilter(TaskFilter::Kind::inbox), false);
    // The order shows that the nested request was neither lost nor served before the filter.
    EXPECT_EQ(window.opened,
              (QStringList{QStringLiteral("inbox"), QStringLiteral("quickCapture")}));
    EXPECT_FALSE(navigator.requestNLQuickCapture());
}

TEST_F(MainWindowNavigationTest, AWindowGoneWithoutClosingIsNoLongerCountedVisible)
{
    // The installed opener does nothing, so no window appears and the navigator can be observed
    // still waiting for one.
    navigator.installOpenMainWindow([] {});
    {
        // The block ends without windowClosed(), so destroying the navigation must itself withdraw
        // the window from the navigator.
        RecordingWindow window;
        MainWindowNavigation navigation(navigator, window);
        navigation.windowShown(true);
        EXPECT_EQ(navigator.visibleMainWindows().size(), 1);
    }
    EXPECT_TRUE(navigator.visibleMainWindows().isEmpty());
    EXPECT_FALSE(navigator.activeMainWindowID());

    navigator.presentMainWindowIfNeeded();
    EXPECT_TRUE(navigator.isOpeningMainWindow()) << "a new window is opened";

    // The ordinary route, an explicit close, must leave the set just as empty.
    firstNavigation.windowShown(true);
    firstNavigation.windowClosed();
    EXPECT_TRUE(navigator.visibleMainWindows().isEmpty());
}
