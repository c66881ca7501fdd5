#include "Platform/Async/WorkAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

using Platform::WorkAhead;

namespace {

enum class Outcome { succeeds, fails, throws };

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
