#include "Platform/Async/WorkAhead.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

using Platform::WorkAhead;

namespace {

enum class Outcome { succeeds, fails, throws };

// The calling thread's own nice value.
int niceness()
{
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
    const int unjoinedBefore = WorkAhead::unjoined();
    for (const auto& test : cases) {
        std::thread::id ranOn;
        bool finished = false;
        WorkAhead work([&] {
            ranOn = std::this_thread::get_id();
            finished = true;
            if (test.outcome == Outcome::throws)
                throw std::runtime_error("falhou");
            return test.outcome == Outcome::succeeds;
        });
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
        WorkAhead work([&finished, released = release.get_future().share()] {
            released.wait();
            finished = true;
            return true;
        });
        release.set_value();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(WorkAhead::unjoined(), unjoinedBefore);
}

TEST(WorkAheadTest, OnlyWorkBegunWhileItIsNeededLaterGivesWayAndItsOwnerKeepsItsPriority)
{
    const int owner = niceness();
    if (owner >= 19)
        GTEST_SKIP() << "this process already runs at the lowest priority";
    int before = 0;
    int later = 0;
    int nestedLater = 0;
    int after = 0;
    {
        WorkAhead first([&before] { before = niceness(); return true; });
        std::optional<WorkAhead> behind;
        std::optional<WorkAhead> nestedBehind;
        {
            const WorkAhead::NeededLater neededLater;
            behind.emplace([&later] { later = niceness(); return true; });
            {
                const WorkAhead::NeededLater again;
                nestedBehind.emplace([&nestedLater] { nestedLater = niceness(); return true; });
            }
            EXPECT_EQ(niceness(), owner);
        }
        WorkAhead last([&after] { after = niceness(); return true; });
        EXPECT_TRUE(first.wait());
        EXPECT_TRUE(behind->wait());
        EXPECT_TRUE(nestedBehind->wait());
        EXPECT_TRUE(last.wait());
    }
    EXPECT_EQ(before, owner);
    EXPECT_GT(later, owner);
    // Nesting does not lower the work twice.
    EXPECT_EQ(nestedLater, later);
    EXPECT_EQ(after, owner);
    EXPECT_EQ(niceness(), owner);
}

TEST(WorkAheadTest, WorkNeededLaterOnAnotherThreadIsNotLowered)
{
    const int owner = niceness();
    int elsewhere = owner - 1;
    const WorkAhead::NeededLater neededLater;
    std::thread other([&elsewhere] {
        WorkAhead work([&elsewhere] { elsewhere = niceness(); return true; });
        work.wait();
    });
    other.join();
    EXPECT_EQ(elsewhere, owner);
}
