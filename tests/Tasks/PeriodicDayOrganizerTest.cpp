/*
 * Runs the periodic organizer without real time passing: the wait hook stores the interval, the
 * token and the callback, and wake() ends the wait by calling it. A pass that runs on asks for
 * another wait, so the length of the waits list tells how far the organizer went. The last test
 * removes the hook to go through the organizer's own wait and the event loop.
 */
#include "Tasks/Planning/PeriodicDayOrganizer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Waits that the test ends by hand: the wait of each pass, and whether it was cut short.
class PeriodicDayOrganizerTest : public ::testing::Test {
protected:
    PeriodicDayOrganizer::Hooks hooks()
    {
        // The hooks read the fixture's flags when they are called, so a test can change a flag
        // between two wakes.
        return {[this] { return intrusive; }, [this] { return unscheduled; },
                [this] { ++organized; },
                [this](std::chrono::milliseconds interval, Platform::CancellationToken token,
                       std::function<void()> woke) {
                    waits.append(interval);
                    pending = std::move(woke);
                    pendingToken = token;
                }};
    }
    // The callback is moved out and the member cleared before the call, since the call may store
    // the next wait there; clearing it afterwards would lose that wait.
    void wake()
    {
        auto woke = std::move(pending);
        pending = nullptr;
        woke();
    }

    bool intrusive = true;
    bool unscheduled = true;
    int organized = 0;
    QList<std::chrono::milliseconds> waits;
    std::function<void()> pending;
    Platform::CancellationToken pendingToken;
};

} // namespace

TEST_F(PeriodicDayOrganizerTest, OrganisesEveryIntervalNeverAtOnce)
{
    PeriodicDayOrganizer organizer(hooks());
    organizer.restart(false);
    EXPECT_EQ(organized, 0);
    ASSERT_EQ(waits, QList<std::chrono::milliseconds>{std::chrono::seconds(900)});
    wake();
    EXPECT_EQ(organized, 1);
    unscheduled = false;
    wake();
    EXPECT_EQ(organized, 1) << "nothing untimed today";
    // One wait from the start and one after each wake: the pass that found nothing to organise
    // waits again too.
    EXPECT_EQ(waits.size(), 3);
}

TEST_F(PeriodicDayOrganizerTest, NeverRunsWhenSwitchedOffOrIsolated)
{
    PeriodicDayOrganizer organizer(hooks());
    organizer.restart(true);
    EXPECT_TRUE(waits.isEmpty());
    intrusive = false;
    organizer.restart(false);
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_FALSE(organizer.isRunning());
}

// A wait that a cancellation cuts short must not organise: the window may be gone.
TEST_F(PeriodicDayOrganizerTest, ACancelledWaitEndsWithoutOrganising)
{
    PeriodicDayOrganizer organizer(hooks());
    organizer.restart(false);
    organizer.cancel();
    EXPECT_TRUE(pendingToken.isCancelled());
    // Plays a wake that arrives after the cancellation.
    wake();
    EXPECT_EQ(organized, 0);
    EXPECT_EQ(waits.size(), 1) << "and it waits no more";
}

TEST_F(PeriodicDayOrganizerTest, TheContinuousClockWakesACancelledWaitAtOnce)
{
    int organizedByClock = 0;
    auto clockHooks = hooks();
    clockHooks.organizeDay = [&] { ++organizedByClock; };
    clockHooks.wait = nullptr;
    PeriodicDayOrganizer organizer(clockHooks);
    organizer.restart(false);
    EXPECT_TRUE(organizer.isRunning());
    organizer.cancel();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(organizedByClock, 0);
}
