/*
 * Exercises WorkAhead, which runs a callable on a worker thread beside its owner, through what an
 * owner can observe: the result of wait(), the process-wide unjoined() count, nice values and
 * processor counts. Workers write their findings into locals of the test, which are read once the
 * worker has been joined. Promises hold a worker in place where a test must look while it is still
 * running. The priority tests need room below the owner's nice value and skip themselves
 * otherwise.
 */
#include "Platform/Async/WorkAhead.h"
#include "PinnedThread.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <stdexcept>
#include <thread>

using Platform::WorkAhead;

namespace {

enum class Outcome { succeeds, fails, throws };

// The calling thread's own nice value.
int niceness()
{
    // getpriority can return -1 as a genuine nice value, so only errno tells that from a failure,
    // and it has to be cleared first.
    errno = 0;
    const int value = getpriority(PRIO_PROCESS, 0);
    EXPECT_EQ(errno, 0);
    return value;
}

} // namespace

TEST(WorkAheadTest, WaitJoinsTheWorkerAndSaysWhetherTheWorkSucceeded)
{
    const struct {
        Outcome outcome;
        bool succeeded;
    } cases[] = {{Outcome::succeeds, true}, {Outcome::fails, false}, {Outcome::throws, false}};
    // Counts are compared with this starting value, so the test does not depend on the counter
    // being zero.
    const int unjoinedBefore = WorkAhead::unjoined();
    for (const auto& test : cases) {
        std::thread::id ranOn;
        bool finished = false;
        WorkAhead work([&] {
            ranOn = std::this_thread::get_id();
            finished = true;
            // A throw ends as false from wait(), the same as returning false; the exception does
            // not reach the owner.
            if (test.outcome == Outcome::throws)
                throw std::runtime_error("falhou");
            return test.outcome == Outcome::succeeds;
        });
        // Holds even if the work has already finished, since the count drops at the join and not
        // at the end of the work.
        EXPECT_EQ(WorkAhead::unjoined(), unjoinedBefore + 1);
        EXPECT_EQ(work.wait(), test.succeeded);
        EXPECT_EQ(WorkAhead::unjoined(), unjoinedBefore);
        // Read only after the join: the work ran to its end, beside this thread.
        EXPECT_TRUE(finished);
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_EQ(work.wait(), test.succeeded);
        EXPECT_EQ(WorkAhead::unjoined(), unjoinedBefore) << "counted once";
    }
}

TEST(WorkAheadTest, AnOwnerThatNeverWaitsStillJoinsTheWorkerBeforeItGoes)
{
    std::promise<void> release;
    std::atomic<bool> finished = false;
    const int unjoinedBefore = WorkAhead::unjoined();
    {
        // Sharing the future keeps the lambda copyable, which capturing a plain std::future would
        // not.
        WorkAhead work([&finished, released = release.get_future().share()] {
            released.wait();
            finished = true;
            return true;
        });
        // Must come before the scope closes: the destructor joins, and would block forever on a
        // worker still waiting for the release.
        release.set_value();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(WorkAhead::unjoined(), unjoinedBefore);
}

TEST(WorkAheadTest, OnlyWorkBegunForLaterGivesWayAndItsOwnerKeepsItsPriority)
{
    const int owner = niceness();
    if (owner >= 19)
        GTEST_SKIP() << "this process already runs at the lowest priority";
    // Plain ints suffice because each is written by one worker and read after that worker's
    // wait().
    int before = 0;
    int soon = 0;
    int later = 0;
    int laterAgain = 0;
    int after = 0;
    {
        WorkAhead first([&before] {
            before = niceness();
            return true;
        });
        WorkAhead named(
            [&soon] {
                soon = niceness();
                return true;
            },
            WorkAhead::Urgency::soon);
        WorkAhead behind(
            [&later] {
                later = niceness();
                return true;
            },
            WorkAhead::Urgency::later);
        WorkAhead alsoBehind(
            [&laterAgain] {
                laterAgain = niceness();
                return true;
            },
            WorkAhead::Urgency::later);
        EXPECT_EQ(niceness(), owner);
        // Begun after the lowered workers, to show that lowering them does not carry over to
        // workers started later.
        WorkAhead last([&after] {
            after = niceness();
            return true;
        });
        EXPECT_TRUE(first.wait());
        EXPECT_TRUE(named.wait());
        EXPECT_TRUE(behind.wait());
        EXPECT_TRUE(alsoBehind.wait());
        EXPECT_TRUE(last.wait());
    }
    EXPECT_EQ(before, owner);
    EXPECT_EQ(soon, owner);
    // Ten steps lower, as far as the lowest priority allows.
    EXPECT_GT(later, owner);
    // An owner at 0 gives 10; an owner at 12 gives 19, not 22.
    EXPECT_EQ(later, std::min(owner + 10, 19));
    // A second worker for later is lowered as far, not further.
    EXPECT_EQ(laterAgain, later);
    EXPECT_EQ(after, owner);
    EXPECT_EQ(niceness(), owner);
}

TEST(WorkAheadTest, AWorkerForLaterLowersOnlyItsOwnThread)
{
    const int owner = niceness();
    if (owner >= 19)
        GTEST_SKIP() << "this process already runs at the lowest priority";
    std::promise<int> lowered;
    std::promise<void> release;
    // Starts at a value that differs from the owner's, so the final check fails if the inner
    // worker never ran.
    int elsewhere = owner - 1;
    WorkAhead behind(
        [&lowered, released = release.get_future().share()] {
            lowered.set_value(niceness());
            released.wait();
            return true;
        },
        WorkAhead::Urgency::later);
    // While the lowered worker runs, the owner and a worker begun on another thread keep
    // the owner's priority.
    EXPECT_GT(lowered.get_future().get(), owner);
    std::thread other([&elsewhere] {
        WorkAhead work([&elsewhere] {
            elsewhere = niceness();
            return true;
        });
        work.wait();
    });
    other.join();
    EXPECT_EQ(niceness(), owner);
    // Has to precede wait(), as the worker returns only once released.
    release.set_value();
    EXPECT_TRUE(behind.wait());
    EXPECT_EQ(elsewhere, owner);
}

// The processors counted are the calling thread's own, which the workers it starts inherit.
TEST(WorkAheadTest, TheProcessorsToRunOnAreTheCallingThreadsAffinity)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    // Counts the processors in the mask, not the highest number: a mask of 0, 2 and 3 gives 3.
    EXPECT_EQ(WorkAhead::processorsToRunOn(), CPU_COUNT(&allowed));
    int pinned = 0;
    int inherited = 0;
    ASSERT_TRUE(TestSupport::runPinned(1, [&] {
        pinned = WorkAhead::processorsToRunOn();
        WorkAhead worker([&inherited] {
            inherited = WorkAhead::processorsToRunOn();
            return true;
        });
        worker.wait();
    }));
    EXPECT_EQ(pinned, 1);
    EXPECT_EQ(inherited, 1);
    // The pinning must not outlast runPinned on this thread, so the count is back to that of the
    // original mask.
    EXPECT_EQ(WorkAhead::processorsToRunOn(), CPU_COUNT(&allowed));
}
