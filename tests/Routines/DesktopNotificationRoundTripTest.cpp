// The schedulers and the answers to their notifications against the live centre and a
// notification server on the test's own bus: what the user sees, and what pressing its buttons
// does.
#include "Platform/Notifications/FreedesktopNotificationCenter.h"
#include "Routines/LocalNotificationReplanner.h"
#include "Routines/LocalRoutineNotificationScheduler.h"
#include "Routines/LocalTaskNotificationScheduler.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationActionHandler.h"

#include "Model/Routines/RoutineResponseStore.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/UserNotificationCenterDelegate.h"

#include "FakeNotificationServer.h"
#include "ManualTimers.h"
#include "PrivateSessionBus.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// The application's delegate: every answer goes to the handler at the time it arrives.
class HandlerDelegate : public Platform::UserNotificationCenterDelegate {
public:
    // Both arguments are kept as references, so they have to outlive the delegate; the fixture
    // declares them before it.
    HandlerDelegate(Platform::UserDefaults& defaults, const Platform::Clock& clock)
        : m_defaults(defaults), m_clock(clock)
    {
    }
    void didReceive(Platform::UserNotificationCenter& center,
                    const Platform::NotificationResponse& response) override
    {
        NotificationActionHandler::handle(response, center, m_clock.now(), TaskCalendar::current(),
                                          m_defaults);
        // Counted after the handler returns: press() waits for this number to rise, and by then
        // the handler's call is complete.
        ++answers;
    }
    int answers = 0;

private:
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
};

// Joins a real centre to a fake server over a private bus, with clock and timers moved by hand.
// Planning happens at 07:59:59, reachTheMinute() brings 08:00, and press() sends the answer back
// through the server to the delegate.
class DesktopNotificationRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a bus neither side can connect, so the test is skipped rather than reported as
        // failed.
        if (!bus.isRunning())
            GTEST_SKIP() << "needs a message bus: " << bus.problem().toStdString();
        // The server must own its name before the centre has anything to show.
        ASSERT_TRUE(server.own());
        center.setDelegate(&delegate);
        center.setNotificationCategories(NotificationActionContract::categories());
        // Planned one second before its minute.
        clock.set(minute.addSecs(-1));
    }

    // The minute comes, and the centre's wait for it ends.
    void reachTheMinute()
    {
        // The clock moves before the timers, so whatever they wake reads 08:00:00 and not
        // 07:59:59.
        clock.set(minute);
        timers.elapseAll();
    }

    NotificationSchedulingContext context()
    {
        // The context borrows the centre and the defaults; the fixture keeps ownership, so no
        // context may be used after it.
        return {&center, defaults.get(), clock, TaskCalendar::current(), {}};
    }

    // The notification the server was last asked to show with that title.
    const FakeNotificationServer::Shown* shownWithTitle(const QString& title)
    {
        // The request crosses the bus, so it is not there at once. When the patience runs out the
        // result is null, which callers must check.
        const bool found = TestSupport::waitFor(
            [&] {
                return std::any_of(server.shown().cbegin(), server.shown().cend(),
                                   [&](const auto& shown) { return shown.summary == title; });
            },
            patienceMs);
        if (!found)
            return nullptr;
        // Searched from the newest, because the same title can be shown more than once. The
        // pointer leads into the server's own list, so use it before causing another notification.
        for (auto it = server.shown().crbegin(); it != server.shown().crend(); ++it) {
            if (it->summary == title)
                return &*it;
        }
        return nullptr;
    }
    void press(const FakeNotificationServer::Shown& shown, const QString& action)
    {
        // Read before the signal is sent, so the wait ends on this press and not on an earlier
        // answer.
        const int before = delegate.answers;
        server.sendActionInvoked(shown.id, action);
        // A failed ASSERT leaves this helper alone; the calling test goes on to its own checks.
        ASSERT_TRUE(TestSupport::waitFor([&] { return delegate.answers > before; }, patienceMs));
    }
    QStringList pendingWithPrefix(const QString& prefix) const
    {
        return NotificationScheduling::pendingIdentifiers(center, prefix);
    }
    template <class T> static T await(QFuture<T> future)
    {
        // result() blocks the calling thread, so the future is given time to finish first.
        EXPECT_TRUE(TestSupport::waitFor([&] { return future.isFinished(); }, patienceMs));
        return future.result();
    }

    // Declaration order matters. The bus comes before the server and the centre, which both
    // connect through it; defaults and clock come before the delegate, and clock and timers before
    // the centre, which are handed them by reference. Destruction runs the other way round, so the
    // centre goes first.
    PrivateSessionBus bus;
    TempFolder folder;
    FakeNotificationServer server{bus.connect(QStringLiteral("server"))};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    QDateTime minute{QDate(2026, 3, 10), QTime(8, 0)};
    Platform::ManualClock clock{minute};
    ManualTimers timers;
    HandlerDelegate delegate{*defaults, clock};
    Platform::FreedesktopNotificationCenter center{
        folder.path(), bus.connect(QStringLiteral("centre")), clock, timers};
};

} // namespace

TEST_F(DesktopNotificationRoundTrip, ARoutineIsPostedAtItsMinuteAndAdiarRepostsItAQuarterLater)
{
    Routine stretch = Routine::newUserRoutine(QStringLiteral("Alongar"));
    // Taken from the fixture's minute, so the routine starts at 08:00, one second ahead of the
    // planning time.
    stretch.startHour = minute.time().hour();
    stretch.startMinute = minute.time().minute();
    ASSERT_TRUE(await(LocalRoutineNotificationScheduler::synchronizeIfAllowed(context(), {stretch},
                                                                              clock.now()))
                    .ok());
    reachTheMinute();

    const FakeNotificationServer::Shown* shown = shownWithTitle(QStringLiteral("Alongar"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->actions.contains(QStringLiteral("Feito")));
    EXPECT_TRUE(shown->actions.contains(QStringLiteral("Adiar")));
    // A routine's reminder is routine: the desktop lets it expire rather than keep it as critical.
    EXPECT_EQ(shown->hints.value(QStringLiteral("urgency")).value<uchar>(), 1);
    // The server sends back the action's identifier; "Adiar" is just the label beside it.
    press(*shown, QStringLiteral("ovvelmo.action.routine.snooze"));

    // The routine's coming days are pending under the same prefix, so the snoozed copy is picked
    // out by its infix.
    const QStringList snoozed =
        pendingWithPrefix(LocalRoutineNotificationScheduler::identifierPrefix)
            .filter(QStringLiteral(".snooze."));
    ASSERT_EQ(snoozed.size(), 1);
    // Kept in a local list so that the iterator found below stays valid.
    const QList<Platform::NotificationRequest> pending = center.pendingRequests();
    const auto copy = std::find_if(pending.cbegin(), pending.cend(), [&](const auto& request) {
        return request.identifier == snoozed.first();
    });
    ASSERT_NE(copy, pending.cend());
    EXPECT_EQ(copy->trigger->intervalSeconds(), 900);
    // The copy still carries the occurrence ID of the original reminder, and that is how the
    // answer and the later repost reach one record.
    const auto record = RoutineResponseStore::archive(*defaults).record(
        copy->content.userInfo.value(NotificationActionContract::routineOccurrenceIDKey)
            .toString());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->snoozedAt.size(), 1);
    // A snooze moves the current time and leaves the original alone: pressed at 08:00:00, the
    // occurrence is now due at 08:15:00 but still belongs to 08:00.
    EXPECT_EQ(record->originalScheduledAt, minute);
    EXPECT_EQ(record->currentScheduledAt, record->snoozedAt.first().addSecs(900));
}

TEST_F(DesktopNotificationRoundTrip, ASnoozedTaskReminderSurvivesTheNextTaskSave)
{
    TestStore store;
    TestRecords records{store, clock.now().addDays(-1)};
    IssueTask* report = records.task(QStringLiteral("Relatório"));
    report->setScheduledAt(minute);
    IssueTask* other = records.task(QStringLiteral("Outra"));
    // The tasks are fetched again for each call, so the second run sees the edit made in between.
    const auto synchronize = [&] {
        return await(LocalTaskNotificationScheduler::synchronizeIfAllowed(
                         context(), store.context().fetch<IssueTask>(), clock.now()))
            .ok();
    };
    ASSERT_TRUE(synchronize());
    reachTheMinute();
    const FakeNotificationServer::Shown* shown = shownWithTitle(QStringLiteral("Relatório"));
    ASSERT_TRUE(shown);
    press(*shown, QStringLiteral("ovvelmo.action.task.snooze"));
    // The identifier ends with the time of the snooze, so the search stops at the part known
    // beforehand.
    const QStringList snoozed = pendingWithPrefix(
        QStringLiteral("ovvelmo.task.%1.scheduled.snooze.").arg(report->stableID()));
    ASSERT_EQ(snoozed.size(), 1);

    // Another task is saved, and the reminders are synchronised as after every save.
    other->setTitle(QStringLiteral("Outra, revista"));
    // The other task's update falls a minute after the snooze. It must not count against the copy,
    // which depends on its own task.
    clock.advance(60);
    other->setUpdatedAt(clock.now());
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_TRUE(synchronize());
    // Comparing the whole list also shows that nothing else is planned: the report's 08:00 has
    // passed and the other task was given no time.
    EXPECT_EQ(pendingWithPrefix(QStringLiteral("ovvelmo.task.")), snoozed);
}

TEST_F(DesktopNotificationRoundTrip, SwitchingTheRitualsOffWithdrawsThemAndNothingBringsThemBack)
{
    bool switchedOn = true;
    // The replanner gets a function instead of a value, so flipping the local variable changes
    // what it reads from then on.
    LocalNotificationReplanner replanner(context(), [&] { return switchedOn; });
    Routine stretch = Routine::newUserRoutine(QStringLiteral("Alongar"));
    // Late in the evening, so today's occurrence is still ahead of the 07:59:59 clock.
    stretch.startHour = 23;
    ASSERT_TRUE(await(replanner.restoreRituals()).ok());
    ASSERT_TRUE(await(replanner.replanRoutines({stretch})).ok());
    // Both kinds must be pending first, or the empty lists at the end would prove nothing.
    ASSERT_FALSE(pendingWithPrefix(QStringLiteral("ovvelmo.ritual.")).isEmpty());
    ASSERT_FALSE(pendingWithPrefix(LocalRoutineNotificationScheduler::identifierPrefix).isEmpty());

    // Flipped before switchOff(), so nothing planned from here on can read the old value.
    switchedOn = false;
    replanner.switchOff();
    // Being switched off is not an error: the calls still report success, they just add nothing.
    ASSERT_TRUE(await(replanner.restoreRituals()).ok());
    ASSERT_TRUE(await(replanner.replanRoutines({stretch})).ok());
    replanner.replanAfterSettingsReset({});
    EXPECT_TRUE(pendingWithPrefix(QStringLiteral("ovvelmo.ritual.")).isEmpty());
    // The root is written out instead of using the scheduler's prefix, so any other routine
    // request below it would be caught as well.
    EXPECT_TRUE(pendingWithPrefix(QStringLiteral("ovvelmo.routine.")).isEmpty());
}
