/*
 * Tests the start, suspend and restart of the application's background services and the sharing
 * loop they run. A pass of the loop calls usage sharing, then insight sharing, then waits on a
 * timer before the next pass. The fixture replaces the tracker, hot key, sharing services and
 * timers with recording or manual versions, so a test decides when a call ends and when a wait
 * runs out. Events must be delivered before checking that something did not happen, since the loop
 * may continue through posted events. The last tests use default-built services and the
 * application's own parts.
 */
#include "App/Services/AppRuntimeServices.h"
#include "Activity/ActivityTracker.h"
#include "Activity/UsageSharing.h"
#include "App/Navigation/AppNavigationRequestStore.h"
#include "App/Navigation/AppNavigator.h"
#include "Assistant/InsightSharing.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestStore.h"

#include "ManualTimers.h"
#include "TestWait.h"
#include <QPromise>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

using TestSupport::deliverPostedEvents;
using TestSupport::patienceMs;

namespace {

// Keeps separate counts for starts and stops, so a repeated start or suspend shows up even when
// the final state would look the same.
class RecordingTracker : public ActivityTracking {
public:
    void start(Store::ModelContext& modelContext) override
    {
        ++starts;
        context = &modelContext;
    }
    void stop() override { ++stops; }
    void pulse() override {}
    void setUsageProfileID(const std::optional<QUuid>&) override {}

    int starts = 0;
    int stops = 0;
    Store::ModelContext* context = nullptr;
};

class RecordingHotkey : public QuickCaptureHotkey {
public:
    void start(std::function<void()> onPressed) override
    {
        ++starts;
        // Kept so that a test can simulate a key press by calling it.
        action = std::move(onPressed);
    }
    void stop() override { ++stops; }

    int starts = 0;
    int stops = 0;
    std::function<void()> action;
};

// Both sharing services in one, recording the calls in order. While `holdUsage` is set, the
// usage call stays in flight until the test finishes it.
class RecordingSharing : public UsageSharing, public InsightSharing {
public:
    QFuture<void> syncIfDue(Store::ModelContext& modelContext, AccountSessionController*,
                            Platform::CancellationToken cancellation) override
    {
        calls.append(QStringLiteral("usage"));
        // Only the usage call receives a context, so this is the one the latest usage call was
        // given.
        context = &modelContext;
        // The stored copy still sees a later cancellation, which is how tests observe a suspend
        // after the call was made.
        tokens.append(cancellation);
        return respond();
    }
    QFuture<void> syncPending(AccountSessionController*,
                              Platform::CancellationToken cancellation) override
    {
        calls.append(QStringLiteral("insight"));
        tokens.append(cancellation);
        return respond();
    }
    // Valid only while a usage call is held, because it dereferences the optional. Finishing comes
    // before the reset, as destroying an unfinished promise would cancel its future instead of
    // completing it.
    void finishHeldCall()
    {
        held->finish();
        held.reset();
    }

    bool holdUsage = false;
    QStringList calls;
    QList<Platform::CancellationToken> tokens;
    Store::ModelContext* context = nullptr;
    std::optional<QPromise<void>> held;

private:
    QFuture<void> respond()
    {
        // Holds at most one call at a time, and only a usage call; the caller must therefore
        // append to `calls` before calling this. Insight calls complete at once even while
        // `holdUsage` is set.
        if (holdUsage && !held && calls.last() == QStringLiteral("usage")) {
            held.emplace();
            held->start();
            return held->future();
        }
        return QtFuture::makeReadyFuture();
    }
};

class AppRuntimeServicesTest : public ::testing::Test {
protected:
    void makeServices(std::chrono::milliseconds interval)
    {
        auto tracked = std::make_unique<RecordingTracker>();
        auto hotkeyed = std::make_unique<RecordingHotkey>();
        // Ownership of both recorders moves into the services, so these raw pointers are valid
        // only while `services` exists.
        tracker = tracked.get();
        hotkey = hotkeyed.get();
        AppRuntimeServices::Parts parts;
        parts.tracker = std::move(tracked);
        parts.quickCaptureHotkey = std::move(hotkeyed);
        // The sharing object and the timers stay owned by the fixture, and the services get plain
        // pointers to them.
        parts.usageSharing = &sharing;
        parts.insightSharing = &sharing;
        parts.syncInterval = interval;
        parts.timers = &timers;
        services = std::make_unique<AppRuntimeServices>(std::move(parts));
    }
    void start() { services->ensureRunning(store.context(), navigator, nullptr); }
    bool waitForCalls(qsizetype count)
    {
        // Succeeds on `count` or more calls, so a test that must rule out extra ones compares the
        // whole list afterwards.
        return TestSupport::waitFor([&] { return sharing.calls.size() >= count; }, patienceMs);
    }
    // Lets each wait between passes run out as it starts, until `count` calls were made.
    bool passUntilCalls(qsizetype count)
    {
        return TestSupport::waitFor(
            [&] {
                // Runs on each poll, because the next wait exists only after the pass before it
                // has ended; elapsing once would release a single pass.
                timers.elapseAll();
                return sharing.calls.size() >= count;
            },
            patienceMs);
    }

    TestSupport::TestStore store;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    int activations = 0;
    // Keeps using `defaults` and counts activations through `this`, so both members are declared
    // before it.
    AppNavigator navigator{*defaults, [this] { ++activations; }};
    RecordingSharing sharing;
    RecordingTracker* tracker = nullptr;
    RecordingHotkey* hotkey = nullptr;
    TestSupport::ManualTimers timers;
    // Declared last and so destroyed first, while the store, navigator, sharing object and timers
    // it was given still exist.
    std::unique_ptr<AppRuntimeServices> services;
};

// The order matters as well as the content: two passes must read usage, insight, usage, insight.
const QStringList onePass{QStringLiteral("usage"), QStringLiteral("insight")};

} // namespace

TEST_F(AppRuntimeServicesTest, StartingTwiceStartsEachPartOnce)
{
    makeServices(1h);
    start();
    // A different store makes the second start detectable: the tracker and the sharing calls must
    // keep the context of the first.
    TestSupport::TestStore otherStore;
    services->ensureRunning(otherStore.context(), navigator, nullptr);

    EXPECT_TRUE(services->lifecycle().isRunning);
    EXPECT_EQ(tracker->starts, 1);
    EXPECT_EQ(tracker->context, &store.context());
    EXPECT_EQ(hotkey->starts, 1);
    EXPECT_EQ(services->tracker(), tracker);
    ASSERT_TRUE(waitForCalls(2));
    // Gives a second loop, if one had been started, the chance to make its calls before the exact
    // comparison.
    deliverPostedEvents();
    EXPECT_EQ(sharing.calls, onePass) << "one loop, whose first pass ran at once";
    EXPECT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), 1h);
    EXPECT_EQ(sharing.context, &store.context());
}

TEST_F(AppRuntimeServicesTest, AProfileThatSettlesSharesAndRetriesAtOnceWhileTheServicesRun)
{
    makeServices(1h);
    // There is no context to share from yet, so the call must do nothing rather than be kept for
    // later.
    services->syncSettledProfile();
    EXPECT_TRUE(sharing.calls.isEmpty()) << "nothing before the services start";
    start();
    ASSERT_TRUE(waitForCalls(2));
    deliverPostedEvents();
    services->syncSettledProfile();
    // Checked without waiting or elapsing the timer: the two calls must already have been made
    // when `syncSettledProfile` returns, giving four in total.
    EXPECT_EQ(sharing.calls, onePass + onePass) << "both at once, not after the hour's wait";
    EXPECT_EQ(sharing.context, &store.context());
    EXPECT_EQ(timers.pending(), 1) << "the loop's own wait is left as it was";

    services->suspend();
    services->syncSettledProfile();
    EXPECT_EQ(sharing.calls.size(), 4) << "nothing while suspended";
}

TEST_F(AppRuntimeServicesTest, EachPassWaitsForThePreviousOneToEnd)
{
    makeServices(1ms);
    // Set before starting, because the first usage call is made inside `start()` itself.
    sharing.holdUsage = true;
    start();
    EXPECT_EQ(sharing.calls, QStringList{QStringLiteral("usage")}) << "called before any wait";
    deliverPostedEvents();
    EXPECT_EQ(timers.pending(), 0) << "no wait starts while a pass runs";
    EXPECT_EQ(sharing.calls, QStringList{QStringLiteral("usage")});

    // Cleared before the held call ends, otherwise the usage call of the next pass would be held
    // too and the loop would stall.
    sharing.holdUsage = false;
    sharing.finishHeldCall();
    ASSERT_TRUE(waitForCalls(2));
    deliverPostedEvents();
    EXPECT_EQ(timers.pending(), 1) << "the wait starts once the pass has ended";
    EXPECT_EQ(sharing.calls, onePass);
    // Two calls were already made, so reaching six takes two more passes, each released by
    // elapsing a wait.
    ASSERT_TRUE(passUntilCalls(6));
    // Only the first six are compared, since polling may have let another pass begin.
    EXPECT_EQ(sharing.calls.mid(0, 6), onePass + onePass + onePass);
}

TEST_F(AppRuntimeServicesTest, SuspendingStopsEveryPartAndAStartBeginsAFreshPass)
{
    makeServices(1h);
    services->suspend();
    // Counts cannot be negative, so a sum of zero means that neither part was stopped.
    EXPECT_EQ(tracker->stops + hotkey->stops, 0) << "stopped services stay as they are";

    start();
    // Set here to show that this flag outlives a suspend and a restart, unlike the running state.
    services->setDidEvaluateLaunchNotification(true);
    ASSERT_TRUE(waitForCalls(2));
    services->suspend();
    EXPECT_FALSE(services->lifecycle().isRunning);
    EXPECT_EQ(tracker->stops, 1);
    EXPECT_EQ(hotkey->stops, 1);
    // The first pass has already ended, so this shows that the loop's token is cancelled even
    // while it is only waiting.
    EXPECT_TRUE(sharing.tokens.last().isCancelled());
    services->suspend();
    EXPECT_EQ(tracker->stops, 1);

    start();
    EXPECT_EQ(tracker->starts, 2);
    EXPECT_EQ(hotkey->starts, 2);
    ASSERT_TRUE(waitForCalls(4)) << "the new loop's first pass runs at once";
    // The restarted loop needs a token of its own; reusing the cancelled one would make its calls
    // start out cancelled.
    EXPECT_FALSE(sharing.tokens.last().isCancelled());
    EXPECT_TRUE(services->lifecycle().didEvaluateLaunchNotification);
}

TEST_F(AppRuntimeServicesTest, APassUnderWayWhenSuspendedFinishesAndTheLoopEnds)
{
    makeServices(1ms);
    sharing.holdUsage = true;
    start();
    services->suspend();
    EXPECT_TRUE(sharing.tokens.first().isCancelled());

    // `holdUsage` is still set, but the remaining call is the insight one, which is not held, so
    // the pass can finish.
    sharing.finishHeldCall();
    ASSERT_TRUE(waitForCalls(2)) << "the pass makes its second call";
    // This call was made after the suspend and received a token that was already cancelled.
    EXPECT_TRUE(sharing.tokens.last().isCancelled());
    deliverPostedEvents();
    EXPECT_EQ(timers.pending(), 0) << "and no wait for another";
    EXPECT_EQ(sharing.calls, onePass) << "and no pass follows";
}

TEST_F(AppRuntimeServicesTest, DestroyedServicesCancelTheCallInFlight)
{
    makeServices(1ms);
    sharing.holdUsage = true;
    start();
    // Destroys the services while their usage call is unfinished; the sharing object belongs to
    // the fixture and can still complete it.
    services.reset();
    EXPECT_TRUE(sharing.tokens.first().isCancelled());
    sharing.finishHeldCall();
    deliverPostedEvents();
    // Unlike a suspended pass, which goes on to its insight call, a pass whose services are gone
    // ends where it was.
    EXPECT_EQ(sharing.calls, QStringList{QStringLiteral("usage")});
}

TEST_F(AppRuntimeServicesTest, TheHotKeyRequestsQuickCapture)
{
    makeServices(1h);
    start();
    // Calling an empty `std::function` would throw, so the test ends here if no action was
    // registered.
    ASSERT_TRUE(hotkey->action);
    hotkey->action();

    EXPECT_TRUE(navigator.requestNLQuickCapture());
    // The request is also written to the defaults, so it can be read without going through the
    // navigator.
    const auto stored = AppNavigationRequestStore::pending(*defaults);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->route, AppNavigationRoute::quickCapture());
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(navigator.shouldOpenWhenInstallerArrives());
}

TEST(AppRuntimeServices, RunWithoutAnyOfTheirParts)
{
    TestSupport::TestStore store;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator(*defaults, [] {});
    AppRuntimeServices services;
    services.ensureRunning(store.context(), navigator, nullptr);
    // The running state belongs to the services themselves and is set even with no tracker, hot
    // key or sharing to start.
    EXPECT_TRUE(services.lifecycle().isRunning);
    EXPECT_EQ(services.tracker(), nullptr);
    services.suspend();
    EXPECT_FALSE(services.lifecycle().isRunning);
}

TEST(AppRuntimeServices, TheApplicationsTrackerRunsOnTheContextTheyAreStartedOn)
{
    TestSupport::TestStore store;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator(*defaults, [] {});
    AppRuntimeServices services(AppRuntimeServices::applicationParts(true));
    // The cast yields null both for an absent tracker and for one of another type, so the
    // assertion below covers both. With `true`, the tracker exists before the services start.
    auto* tracker = dynamic_cast<ActivityTracker*>(services.tracker());
    ASSERT_NE(tracker, nullptr);

    services.ensureRunning(store.context(), navigator, nullptr);
    EXPECT_TRUE(tracker->isRunning());
    services.suspend();
    EXPECT_FALSE(tracker->isRunning());
}

// Outside isolation the tracker, with its desktop connections, is made when the services first
// start (a window's first frame is painted without it), and a later start keeps the same one.
TEST(AppRuntimeServices, TheDesktopsTrackerIsMadeWhenTheServicesFirstStart)
{
    TestSupport::TestStore store;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator(*defaults, [] {});
    AppRuntimeServices::Parts parts = AppRuntimeServices::applicationParts(false);
    // Replaces the hot key among the application's parts, so starting the services here only
    // increments a counter.
    parts.quickCaptureHotkey = std::make_unique<RecordingHotkey>();
    AppRuntimeServices services(std::move(parts));
    // Must be checked before the first start, which creates the tracker.
    EXPECT_EQ(services.tracker(), nullptr);

    services.ensureRunning(store.context(), navigator, nullptr);
    auto* tracker = dynamic_cast<ActivityTracker*>(services.tracker());
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(tracker->isRunning());
    services.suspend();
    EXPECT_FALSE(tracker->isRunning());
    services.ensureRunning(store.context(), navigator, nullptr);
    // The suspend stopped the tracker without discarding it, so the pointer taken after the first
    // start stays valid.
    EXPECT_EQ(services.tracker(), tracker);
    EXPECT_TRUE(tracker->isRunning());
    services.suspend();
}
