#include "Platform/Async/Timers.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <gtest/gtest.h>

#include "SteppedTimers.h"
#include "TestWait.h"
#include <atomic>

using namespace std::chrono_literals;
using Platform::Timers;
using TestSupport::patienceMs;

namespace {

// Handles events until a wait of no time started now has run, and what it left: every wait
// that had come due before it has run by then.
void runWaitsDueNow()
{
    QObject context;
    bool ran = false;
    Timers::system().after(0ms, &context, [&] { ran = true; });
    ASSERT_TRUE(TestSupport::waitFor([&] { return ran; }, patienceMs));
    TestSupport::deliverPostedEvents();
}

TEST(SystemTimers, AWaitRunsOnceItsTimeHasComeAndNeverOnceItsContextIsGone)
{
    for (const bool contextKept : {true, false}) {
        SCOPED_TRACE(contextKept);
        auto context = std::make_unique<QObject>();
        int runs = 0;
        Timers::system().after(0ms, context.get(), [&] { ++runs; });
        if (!contextKept)
            context.reset();
        runWaitsDueNow();
        runWaitsDueNow();
        EXPECT_EQ(runs, contextKept ? 1 : 0);
    }
}

// Qt's own one-shot stays registered, a child of the event dispatcher, until its time would have
// come: a wait started per key and cancelled by the next one piled up for as long as the wait.
TEST(SystemTimers, AWaitWhoseContextGoesLeavesNothingBehind)
{
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    const qsizetype before = dispatcher->children().size();
    for (int key = 0; key < 1000; ++key) {
        QObject context;
        Timers::system().after(1h, &context, [] { ADD_FAILURE() << "a cancelled wait ran"; });
    }
    EXPECT_EQ(dispatcher->children().size(), before);
}

TEST(SystemTimers, AWaitOnAnotherThreadsContextRunsOnThatThread)
{
    QThread thread;
    thread.start();
    auto context = std::make_unique<QObject>();
    context->moveToThread(&thread);
    std::atomic<QThread*> ranOn{nullptr};
    Timers::system().after(0ms, context.get(), [&] { ranOn = QThread::currentThread(); });
    EXPECT_TRUE(TestSupport::waitFor([&] { return ranOn.load() != nullptr; }, patienceMs));
    EXPECT_EQ(ranOn.load(), &thread);
    thread.quit();
    thread.wait();
}

TEST(SystemTimers, ARestartedWaitEndsOnceWhereItsLastStartPutIt)
{
    QObject context;
    int runs = 0;
    const auto wait = Timers::system().wait(&context, [&] { ++runs; });
    wait->start(1h);
    wait->start(0ms); // moved sooner
    EXPECT_TRUE(wait->isActive());
    runWaitsDueNow();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(wait->isActive());

    wait->start(0ms);
    wait->start(1h); // moved later
    runWaitsDueNow();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(wait->isActive());
    wait->stop();
    EXPECT_FALSE(wait->isActive());

    wait->start(0ms);
    wait->stop();
    runWaitsDueNow();
    EXPECT_EQ(runs, 1);
}

TEST(SystemTimers, AWaitNeverRunsOnceItOrItsContextIsGone)
{
    int runs = 0;
    QObject kept;
    Timers::system().wait(&kept, [&] { ++runs; })->start(0ms); // the wait goes at once
    auto context = std::make_unique<QObject>();
    const auto wait = Timers::system().wait(context.get(), [&] { ++runs; });
    wait->start(0ms);
    context.reset();
    EXPECT_FALSE(wait->isActive());
    wait->start(0ms);
    runWaitsDueNow();
    EXPECT_EQ(runs, 0);
}

// What a Timers that only starts one-shots (a test's, say) gives: the same wait, each start one
// after() and only the newest of them counted.
TEST(TimersWait, OverOneShotsTheLastStartDecidesAndNothingRunsOnceTheWaitOrContextIsGone)
{
    TestSupport::SteppedTimers timers;
    auto context = std::make_unique<QObject>();
    std::vector<std::chrono::milliseconds> ranAt;
    const auto wait = timers.wait(context.get(), [&] { ranAt.push_back(timers.now()); });
    for (int key = 0; key < 20; ++key) { // a key every half second
        wait->start(800ms);
        timers.advance(500ms);
    }
    EXPECT_TRUE(ranAt.empty());
    timers.advance(300ms);
    EXPECT_EQ(ranAt, std::vector{10'300ms});
    EXPECT_FALSE(wait->isActive());

    wait->start(800ms);
    wait->stop();
    timers.advance(1s);
    EXPECT_EQ(ranAt.size(), 1u);

    {
        const auto brief = timers.wait(context.get(), [&] { ranAt.push_back(timers.now()); });
        brief->start(800ms);
    } // the wait goes before its time
    wait->start(800ms);
    context.reset();
    timers.advance(1s);
    EXPECT_EQ(ranAt.size(), 1u);
    EXPECT_FALSE(wait->isActive());
}

} // namespace
