#include "Platform/Async/SuspendAwareClock.h"
#include "Platform/Async/CancellationSource.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <time.h>

namespace {

// Qt's own clocks stop while the computer is suspended: QElapsedTimer (and QDeadlineTimer,
// which counts on it, and the event loop's timers) read CLOCK_MONOTONIC on Linux.
TEST(SuspendAwareClockTest, QtsTimersReadTheMonotonicClock)
{
    EXPECT_EQ(QElapsedTimer::clockType(), QElapsedTimer::MonotonicClock);
    EXPECT_TRUE(QElapsedTimer::isMonotonic());
}

// This clock counts suspended time: it reads the boot clock, which is never behind the
// monotonic clock.
TEST(SuspendAwareClockTest, ReadsTheBootClockAndSleepsOnIt)
{
    auto& clock = Platform::SuspendAwareClock::system();
    timespec monotonic{};
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    const auto start = clock.elapsed();
    EXPECT_GE(start, std::chrono::seconds(monotonic.tv_sec));

    const auto slept = clock.sleep(std::chrono::milliseconds(1), {});
    ASSERT_TRUE(TestSupport::waitUntilFinished(slept));
    EXPECT_TRUE(slept.result());
    EXPECT_GE(clock.elapsed() - start, std::chrono::milliseconds(1));
}

TEST(SuspendAwareClockTest, ACancelledSleepEndsAtOnceWithFalse)
{
    Platform::CancellationSource source;
    const auto waiting =
        Platform::SuspendAwareClock::system().sleep(std::chrono::hours(1), source.token());
    source.cancel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(waiting));
    EXPECT_FALSE(waiting.result());
    const auto already =
        Platform::SuspendAwareClock::system().sleep(std::chrono::hours(1), source.token());
    ASSERT_TRUE(already.isFinished());
    EXPECT_FALSE(already.result());
}

} // namespace
