/*
 * Follows navigation requests from the moment they are made until a window claims them, with
 * counters in place of real activation and window opening. A request lives twice, in the
 * navigator's memory and as a copy in the defaults, and a successful claim removes both. Windows
 * report when they appear, close or gain and lose key status, and that decides who may claim and
 * whether a window has to be opened. As the defaults belong to the fixture, a second navigator on
 * them can play the next process.
 */
#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/AppNavigationRequestStore.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Today has a route of its own and is therefore stored when requested; inbox has none and stays in
// memory.
const TaskFilter today(TaskFilter::Kind::today);
const TaskFilter inbox(TaskFilter::Kind::inbox);

class AppNavigatorTest : public ::testing::Test {
protected:
    // Each navigator gets the same defaults and the same activation counter, so a replacement
    // finds what its predecessor stored.
    std::unique_ptr<AppNavigator> makeNavigator()
    {
        return std::make_unique<AppNavigator>(*defaults, [this] { ++activations; });
    }
    // An opening action that counts its calls and shows nothing by itself.
    void installCountingOpener(AppNavigator& n)
    {
        n.installOpenMainWindow([this] { ++openings; });
    }
    std::optional<AppNavigationRequest> stored() const
    {
        return AppNavigationRequestStore::pending(*defaults);
    }

    // Must come before navigator, whose initialiser dereferences it through makeNavigator; the
    // activation counter likewise has to exist first.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    int activations = 0;
    int openings = 0;
    std::unique_ptr<AppNavigator> navigator = makeNavigator();
    const QUuid windowA = QUuid::createUuid();
    const QUuid windowB = QUuid::createUuid();
};

} // namespace

TEST_F(AppNavigatorTest, ARequestBeforeTheFirstWindowWaitsForIt)
{
    installCountingOpener(*navigator);
    navigator->request(AppNavigationRoute::task(QStringLiteral("t1")));

    EXPECT_EQ(activations, 1);
    EXPECT_EQ(openings, 0) << "the first window of the process comes by itself";
    // The wish for a window is remembered even though an opener is already installed; the window's
    // appearance settles it.
    EXPECT_TRUE(navigator->shouldOpenWhenInstallerArrives());
    EXPECT_EQ(navigator->requestedTaskID(), QStringLiteral("t1"));
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->route, AppNavigationRoute::task(QStringLiteral("t1")));
    EXPECT_EQ(navigator->activePersistentRequestID(), stored()->id);

    navigator->mainWindowDidAppear(windowA, true);
    EXPECT_FALSE(navigator->shouldOpenWhenInstallerArrives());
    // The claim clears the request in memory, its stored copy and the active ID together.
    EXPECT_TRUE(navigator->claimTask(QStringLiteral("t1"), windowA));
    EXPECT_FALSE(navigator->requestedTaskID());
    EXPECT_FALSE(stored());
    EXPECT_FALSE(navigator->activePersistentRequestID());
}

TEST_F(AppNavigatorTest, PressesAfterTheLastWindowClosedOpenOneWindow)
{
    installCountingOpener(*navigator);
    // One appearance and one closing bring the navigator past its first window; from here on a
    // request has to open one itself.
    navigator->mainWindowDidAppear(windowA, true);
    navigator->mainWindowDidDisappear(windowA);

    navigator->request(AppNavigationRoute::quickCapture());
    navigator->request(AppNavigationRoute::quickCapture());
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(openings, 1) << "a second press only activates while a window is on its way";
    EXPECT_TRUE(navigator->isOpeningMainWindow());

    navigator->mainWindowDidAppear(windowB, true);
    EXPECT_FALSE(navigator->isOpeningMainWindow());
    EXPECT_TRUE(navigator->claimQuickCapture(windowB));
    EXPECT_FALSE(stored());

    navigator->request(AppNavigationRoute::today());
    EXPECT_EQ(openings, 1) << "a visible window takes the request";
}

TEST_F(AppNavigatorTest, AnOpeningThatShowsNoWindowStopsBeingAwaited)
{
    // Cut short so that the wait for the missing window ends quickly. The 5000 below is only an
    // upper limit, since waitFor returns once the condition holds.
    navigator->setOpeningPatience(10ms);
    installCountingOpener(*navigator);
    navigator->mainWindowDidAppear(windowA, true);
    navigator->mainWindowDidDisappear(windowA);

    navigator->presentMainWindowIfNeeded();
    ASSERT_EQ(openings, 1);
    ASSERT_TRUE(navigator->isOpeningMainWindow());
    EXPECT_TRUE(TestSupport::waitFor([&] { return !navigator->isOpeningMainWindow(); }, 5000));

    navigator->presentMainWindowIfNeeded();
    EXPECT_EQ(openings, 2) << "the next presentation tries again";
}

TEST_F(AppNavigatorTest, TheInstallerOpensAWindowThatWasWantedBeforeIt)
{
    // No opener is installed yet, so the request can activate the app but not open a window.
    navigator->mainWindowDidAppear(windowA, true);
    navigator->mainWindowDidDisappear(windowA);
    navigator->request(AppNavigationRoute::today());
    EXPECT_TRUE(navigator->shouldOpenWhenInstallerArrives());

    installCountingOpener(*navigator);
    // Installing the opener carries out the waiting wish at once and activates again: one
    // activation from the request plus one from here makes 2.
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(navigator->shouldOpenWhenInstallerArrives());
    EXPECT_EQ(activations, 2);
}

TEST_F(AppNavigatorTest, OnlyTheVisibleKeyWindowMayClaim)
{
    navigator->mainWindowDidAppear(windowA, true);
    // Visible but not key, so windowA remains the active one.
    navigator->mainWindowDidAppear(windowB, false);
    const QUuid unknown = QUuid::createUuid();
    navigator->mainWindowActivityDidChange(unknown, true);
    EXPECT_EQ(navigator->activeMainWindowID(), windowA) << "an unknown window is ignored";

    navigator->request(AppNavigationRoute::task(QStringLiteral("t1")));
    // A refused claim must leave the request in place; otherwise the last claim, by windowB, would
    // find nothing.
    EXPECT_FALSE(navigator->claimTask(QStringLiteral("t1"), windowB));
    EXPECT_FALSE(navigator->claimTask(QStringLiteral("t2"), windowA)) << "another task";
    EXPECT_FALSE(navigator->claimTask(QStringLiteral("t1"), unknown));

    navigator->mainWindowActivityDidChange(windowA, false);
    EXPECT_FALSE(navigator->claimTask(QStringLiteral("t1"), windowA)) << "no window is key";
    navigator->mainWindowActivityDidChange(windowB, true);
    EXPECT_TRUE(navigator->claimTask(QStringLiteral("t1"), windowB));

    navigator->mainWindowDidDisappear(windowB);
    EXPECT_FALSE(navigator->activeMainWindowID());
    // Its closing made windowB unknown, so reporting it as key has no effect.
    navigator->mainWindowActivityDidChange(windowB, true);
    EXPECT_FALSE(navigator->canClaimNavigation(windowB)) << "a closed window never claims";
}

TEST_F(AppNavigatorTest, ClaimsTakeMatchingRequestsAndTheirStoredCopies)
{
    navigator->mainWindowDidAppear(windowA, true);

    // This filter matches the today route, so it is stored like a request for that route.
    navigator->requestFilter(today, true);
    EXPECT_TRUE(stored());
    EXPECT_FALSE(navigator->claimFilter(inbox, windowA));
    EXPECT_TRUE(navigator->claimFilter(today, windowA));
    EXPECT_FALSE(navigator->requestedFilter());
    EXPECT_FALSE(stored());
    EXPECT_FALSE(navigator->claimFilter(today, windowA)) << "taken once";

    // Nothing asks for quick capture yet. The flag set next has no stored copy, and the claim
    // works from memory alone.
    EXPECT_FALSE(navigator->claimQuickCapture(windowA));
    navigator->setRequestNLQuickCapture(true);
    EXPECT_TRUE(navigator->claimQuickCapture(windowA)) << "a menu command's request";
}

TEST_F(AppNavigatorTest, OtherFiltersStayInMemory)
{
    navigator->mainWindowDidAppear(windowA, true);
    navigator->request(AppNavigationRoute::task(QStringLiteral("t1")));
    const auto taskRequest = stored();
    navigator->setRequestCommandPalette(true);

    // With false the filter is added beside the waiting task. With true, below, it replaces the
    // task, though the command palette request stays.
    navigator->requestFilter(inbox, false);
    EXPECT_EQ(navigator->requestedTaskID(), QStringLiteral("t1")) << "only the filter changes";
    EXPECT_EQ(navigator->requestedFilter(), inbox);

    navigator->requestFilter(inbox, true);
    EXPECT_FALSE(navigator->requestedTaskID());
    EXPECT_EQ(navigator->requestedFilter(), inbox);
    EXPECT_TRUE(navigator->requestCommandPalette());
    // The stored task request outlives its copy in memory: a filter without a route neither
    // overwrites it nor, when claimed, clears it.
    EXPECT_EQ(stored(), taskRequest) << "never stored";
    EXPECT_TRUE(navigator->claimFilter(inbox, windowA));
    EXPECT_EQ(stored(), taskRequest);
}

TEST_F(AppNavigatorTest, ANewerRequestReplacesOneNotYetTaken)
{
    // No window has appeared, so nothing is claimed between the requests, and each one has to
    // clear what the one before it set.
    navigator->request(AppNavigationRoute::quickCapture());
    navigator->request(AppNavigationRoute::task(QStringLiteral("t1")));
    EXPECT_FALSE(navigator->requestNLQuickCapture());
    EXPECT_EQ(navigator->requestedTaskID(), QStringLiteral("t1"));
    EXPECT_EQ(stored()->route, AppNavigationRoute::task(QStringLiteral("t1")));

    navigator->request(AppNavigationRoute::today());
    EXPECT_FALSE(navigator->requestedTaskID());
    EXPECT_EQ(navigator->requestedFilter(), today);
}

TEST_F(AppNavigatorTest, ATaskRequestForNoTaskIsStillTaken)
{
    navigator->mainWindowDidAppear(windowA, true);
    navigator->request(AppNavigationRoute::task(QStringLiteral("no-such-task")));
    // The claim compares IDs and does not look the task up. A request for a deleted task would
    // otherwise stay stored and come back at the next start.
    EXPECT_TRUE(navigator->claimTask(QStringLiteral("no-such-task"), windowA));
    EXPECT_FALSE(stored());
}

TEST_F(AppNavigatorTest, AStoredRequestIsAppliedOncePerProcess)
{
    navigator->request(AppNavigationRoute::quickCapture());
    const auto request = stored();

    // The next process finds it at its first restore.
    navigator = makeNavigator();
    // Drops the activation counted for the first process's request, so that the counts below
    // belong to the restores.
    activations = 0;
    navigator->restorePendingRequest(false);
    EXPECT_TRUE(navigator->requestNLQuickCapture());
    EXPECT_EQ(navigator->activePersistentRequestID(), request->id);
    EXPECT_EQ(activations, 0);

    // Clears the flag without a claim, so the stored copy remains and the second restore meets the
    // same ID again. The navigator has to remember having applied it.
    navigator->setRequestNLQuickCapture(false);
    navigator->restorePendingRequest(true);
    EXPECT_FALSE(navigator->requestNLQuickCapture()) << "the same request is not applied twice";
    EXPECT_EQ(activations, 1) << "but the window is presented when asked";
    EXPECT_EQ(stored(), request);
}

TEST_F(AppNavigatorTest, NothingReadableStoredMeansNothingRestoredOrPresented)
{
    // Valid JSON, but with neither ID nor route, so it does not count as a request. Nothing is
    // presented even though the restore asks for it.
    defaults->setData(AppNavigationRequestStore::key, "{}");
    navigator->restorePendingRequest(true);
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(navigator->activePersistentRequestID());
    EXPECT_TRUE(defaults->contains(AppNavigationRequestStore::key)) << "never removed";

    navigator->persist(AppNavigationRoute::today());
    EXPECT_TRUE(stored()) << "the next write replaces it";
}

TEST_F(AppNavigatorTest, ClearingLeavesARequestOfAnotherRouteOrID)
{
    navigator->request(AppNavigationRoute::task(QStringLiteral("t1")));
    // Another task and another route both fail to match, so the stored copy and the active ID
    // stay.
    navigator->clearPersistentRequest(AppNavigationRoute::task(QStringLiteral("t2")));
    navigator->clearPersistentRequest(AppNavigationRoute::today());
    EXPECT_TRUE(stored());
    EXPECT_TRUE(navigator->activePersistentRequestID());

    // Another writer (a notification action) replaced it with a request of its own.
    const auto other = AppNavigationRequest::make(AppNavigationRoute::task(QStringLiteral("t1")));
    AppNavigationRequestStore::save(other, *defaults);
    // The route matches but the stored ID is now the other writer's. The navigator leaves that
    // copy alone and forgets its own ID, which no longer stands for anything stored.
    navigator->clearPersistentRequest(AppNavigationRoute::task(QStringLiteral("t1")));
    EXPECT_EQ(stored(), other);
    EXPECT_FALSE(navigator->activePersistentRequestID());

    // Takes over the other request and its ID, so that the clearing below starts with an active ID
    // that matches the route.
    navigator->restorePendingRequest(false);
    defaults->setData(AppNavigationRequestStore::key, "broken");
    navigator->clearPersistentRequest(AppNavigationRoute::task(QStringLiteral("t1")));
    EXPECT_EQ(navigator->activePersistentRequestID(), other.id) << "kept while unreadable";
}

TEST_F(AppNavigatorTest, WritingAnEqualValueNotifiesNoOne)
{
    QSignalSpy quickCapture(navigator.get(), &AppNavigator::requestNLQuickCaptureChanged);
    QSignalSpy palette(navigator.get(), &AppNavigator::requestCommandPaletteChanged);
    QSignalSpy filter(navigator.get(), &AppNavigator::requestedFilterChanged);
    QSignalSpy task(navigator.get(), &AppNavigator::requestedTaskIDChanged);

    navigator->setRequestNLQuickCapture(true);
    navigator->setRequestNLQuickCapture(true);
    navigator->setRequestCommandPalette(false);
    navigator->setRequestedFilter(inbox);
    navigator->setRequestedFilter(inbox);
    // Applying a route first clears the waiting requests and then sets its own, even if it is the
    // same one. Quick capture goes to true, false and true, which makes 3 signals; the filter goes
    // to inbox and back to none, which makes 2. The palette and the task never change value and
    // stay silent.
    navigator->apply(AppNavigationRoute::quickCapture());

    EXPECT_EQ(quickCapture.count(), 3) << "set, then cleared and set again by apply";
    EXPECT_EQ(palette.count(), 0);
    EXPECT_EQ(filter.count(), 2) << "set, then cleared by apply";
    EXPECT_EQ(task.count(), 0);
}
