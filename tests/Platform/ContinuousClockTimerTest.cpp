/*
 * Runs the timer in a real event loop and counts its signals, first over full runs and then after
 * a stop or a restart.
 */
#include "Platform/Async/ContinuousClockTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ContinuousClockTimer, FiresOncePerStart)
{
    ContinuousClockTimer timer;
    QSignalSpy timeouts(&timer, &ContinuousClockTimer::timeout);
    for (const auto interval : {0ms, 5ms}) {
        SCOPED_TRACE(interval.count());
        timeouts.clear();
        timer.start(interval);
        EXPECT_TRUE(timer.isActive());
        // wait() needs a new emission, so even a 0 ms timer must fire from the event loop and not
        // inside start().
        ASSERT_TRUE(timeouts.wait(5000));
        EXPECT_FALSE(timer.isActive());
        // Leaves time for a second, unwanted signal to arrive.
        QTest::qWait(20);
        EXPECT_EQ(timeouts.count(), 1);
    }
}

TEST(ContinuousClockTimer, AStoppedOrRestartedTimerForgetsItsEarlierDeadline)
{
    ContinuousClockTimer timer;
    QSignalSpy timeouts(&timer, &ContinuousClockTimer::timeout);
    timer.start(1ms);
    timer.stop();
    QTest::qWait(30);
    EXPECT_EQ(timeouts.count(), 0);

    timer.start(1ms);
    QTest::qWait(30); // expired, not yet delivered if the loop had not run
    timer.start(1h);
    EXPECT_FALSE(timeouts.wait(30)) << "the earlier deadline was replaced";
    EXPECT_TRUE(timer.isActive());
}
