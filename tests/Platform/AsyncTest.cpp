/*
 * Checks cancellation, deadlines and request tickets against real worker threads and hand-driven
 * promises. The helpers start background work tied to a token, and Outcomes gathers what a race
 * delivers; a test then lets the result, the limit, the source or the owner act first and looks at
 * what arrived. Handlers and continuations come through the event loop, so tests wait for a
 * delivery and then drain posted events before asserting that nothing more came.
 */
#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Deadline.h"
#include "Platform/Async/RequestGeneration.h"

#include <QCoreApplication>
#include <QPromise>
#include <QTest>
#include <QThread>
#include <QtConcurrent>
#include <gtest/gtest.h>

#include "ManualTimers.h"
#include "TestWait.h"
#include <atomic>

using namespace Platform;
using namespace std::chrono_literals;

using TestSupport::deliverPostedEvents;
using TestSupport::patienceMs;

namespace {

// Background work that keeps going until its token is cancelled (bounded, so a fault cannot
// hang the suite), then gives -1.
QFuture<int> workUntilCancelled(CancellationToken token)
{
    // Each turn sleeps a millisecond, so uncancelled work ends after roughly patienceMs
    // milliseconds. It returns -1 either way, a value no race here should deliver.
    return QtConcurrent::run([token] {
        for (int i = 0; i < patienceMs && !token.isCancelled(); ++i)
            QThread::msleep(1);
        return -1;
    });
}

// Background work that gives `value` unless cancelled first.
QFuture<int> workGiving(int value, CancellationToken token)
{
    // The token is looked at once, when the worker gets to run; a later cancel does not change the
    // value.
    return QtConcurrent::run([value, token] { return token.isCancelled() ? -1 : value; });
}

// Collects the outcomes a race delivers, with the thread each arrived on.
struct Outcomes {
    // Continuations run on this object's thread. A QObject cannot be copied, so neither can
    // Outcomes, and the pointer captured in collect() keeps its target.
    QObject context;
    QList<DeadlineOutcome<int>> received;
    QList<QThread*> threads;

    void collect(QFuture<DeadlineOutcome<int>> race)
    {
        // Runs only if the race yields an outcome; a cancelled race future skips it.
        race.then(&context, [this](DeadlineOutcome<int> outcome) {
            received.append(outcome);
            threads.append(QThread::currentThread());
        });
    }
    bool waitForOne()
    {
        return TestSupport::waitFor([this] { return !received.isEmpty(); }, patienceMs);
    }
};

} // namespace

TEST(CancellationToken, EveryCopySeesTheSourceCancelOnce)
{
    EXPECT_FALSE(CancellationToken().isCancelled());
    QObject context;
    int neverCalled = 0;
    CancellationToken().onCancelled(&context, [&] { ++neverCalled; });

    CancellationSource source;
    const CancellationToken token = source.token();
    const CancellationToken copy = token;
    int calls = 0;
    QThread* callThread = nullptr;
    token.onCancelled(&context, [&] {
        ++calls;
        callThread = QThread::currentThread();
    });
    EXPECT_FALSE(copy.isCancelled());

    // Cancelled from a worker thread; the handler still runs on the context's thread.
    QtConcurrent::run([source] {
        // The lambda holds its own copy of the source, which shares its state with the tokens
        // outside. The second call must not run the handler again.
        source.cancel();
        source.cancel();
    }).waitForFinished();
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_TRUE(CancellationSource(source).isCancelled());
    ASSERT_TRUE(TestSupport::waitFor([&] { return calls > 0; }, patienceMs));
    // A second call would be waiting in the event queue, so the queue is emptied before the count
    // is compared with one.
    deliverPostedEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(neverCalled, 0);
}

TEST(CancellationToken, AHandlerAddedAfterCancellingRunsOnceAndNotAfterItsContextIsGone)
{
    CancellationSource source;
    source.cancel();
    QObject context;
    int calls = 0;
    source.token().onCancelled(&context, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "queued, not called inside onCancelled";
    ASSERT_TRUE(TestSupport::waitFor([&] { return calls > 0; }, patienceMs));
    deliverPostedEvents();
    EXPECT_EQ(calls, 1);

    CancellationSource later;
    int afterContextGone = 0;
    {
        // The context is destroyed before the cancel, so its handler must be dropped.
        QObject shortLived;
        later.token().onCancelled(&shortLived, [&] { ++afterContextGone; });
    }
    later.cancel();
    deliverPostedEvents();
    EXPECT_EQ(afterContextGone, 0);
}

TEST(Deadline, TheFirstOfResultLimitAndCancellationDecides)
{
    // Each row says who moves first. In the limit row the work gives no answer, so elapsing the
    // timers yields TimedOut and cancels the source; that in turn lets the work end, and its -1 is
    // not delivered.
    const struct {
        const char* name;
        bool cancelBeforeStart;
        bool cancelWhileRunning;
        bool limitPasses;
        bool answers; // the work gives 42 quickly, or runs until it is cancelled
        DeadlineResult expected;
        bool sourceCancelled;
    } cases[] = {
        {"result in time", false, false, false, true, DeadlineResult::Completed, false},
        {"limit hit", false, false, true, false, DeadlineResult::TimedOut, true},
        {"cancelled before start", true, false, false, true, DeadlineResult::Cancelled, true},
        {"cancelled by the owner", false, true, false, false, DeadlineResult::Cancelled, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationSource source;
        if (c.cancelBeforeStart)
            source.cancel();
        // In the row cancelled before start the work still finishes, with -1, but that must not
        // count as a result in time.
        const QFuture<int> work =
            c.answers ? workGiving(42, source.token()) : workUntilCancelled(source.token());
        Outcomes outcomes;
        TestSupport::ManualTimers timers;
        // The ten seconds pass only when elapseAll() is called, so real delays cannot decide the
        // race.
        outcomes.collect(withDeadline(work, 10s, source, &outcomes.context, timers));
        if (c.cancelWhileRunning)
            source.cancel();
        if (c.limitPasses)
            timers.elapseAll();
        ASSERT_TRUE(outcomes.waitForOne());
        const DeadlineOutcome<int>& outcome = outcomes.received.front();
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(outcome.value.has_value(), c.expected == DeadlineResult::Completed);
        if (outcome.value) {
            EXPECT_EQ(*outcome.value, 42);
        }
        EXPECT_EQ(source.isCancelled(), c.sourceCancelled);
        // The losing work stops because its token was cancelled; nothing more is delivered.
        ASSERT_TRUE(TestSupport::waitFor([&] { return work.isFinished(); }, patienceMs));
        // Fires whatever timer is still held and drains the queue, so a second outcome would show
        // up here.
        timers.elapseAll();
        deliverPostedEvents();
        EXPECT_EQ(outcomes.received.size(), 1);
    }
}

TEST(Deadline, CancellingAfterTheResultArrivedChangesNothing)
{
    CancellationSource source;
    Outcomes outcomes;
    TestSupport::ManualTimers timers;
    // With manual timers the 100 ms cannot run out before the 7 arrives, however slow the machine.
    outcomes.collect(
        withDeadline(workGiving(7, source.token()), 100ms, source, &outcomes.context, timers));
    ASSERT_TRUE(outcomes.waitForOne());
    timers.elapseAll(); // past the limit, the race settled but not yet deleted
    deliverPostedEvents();
    // The late limit must not cancel the source, and the cancel that follows must not add a second
    // outcome.
    EXPECT_FALSE(source.isCancelled());
    source.cancel();
    deliverPostedEvents();
    ASSERT_EQ(outcomes.received.size(), 1);
    EXPECT_EQ(outcomes.received.front().result, DeadlineResult::Completed);
    EXPECT_EQ(outcomes.received.front().value, 7);
}

TEST(Deadline, WorkThatEndsWithoutAResultCountsAsCancelled)
{
    QPromise<int> silent;
    QPromise<int> failing;
    QPromise<void> plain;
    // The first promise finishes with no result added and the second is cancelled; both count as
    // cancelled. The void one finishes normally and counts as completed, having no value to miss.
    for (QPromise<int>* promise : {&silent, &failing})
        promise->start();
    plain.start();

    Outcomes outcomes;
    outcomes.collect(withDeadline(silent.future(), 10s, CancellationSource(), &outcomes.context));
    outcomes.collect(withDeadline(failing.future(), 10s, CancellationSource(), &outcomes.context));
    QList<DeadlineResult> plainResults;
    withDeadline(plain.future(), 10s, CancellationSource(), &outcomes.context)
        .then(&outcomes.context, [&](DeadlineResult result) { plainResults.append(result); });
    silent.finish();
    failing.future().cancel();
    failing.finish();
    plain.finish();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return outcomes.received.size() == 2 && !plainResults.isEmpty(); }, patienceMs));
    for (const DeadlineOutcome<int>& outcome : outcomes.received) {
        EXPECT_EQ(outcome.result, DeadlineResult::Cancelled);
        EXPECT_FALSE(outcome.value);
    }
    EXPECT_EQ(plainResults, QList<DeadlineResult>{DeadlineResult::Completed});
}

TEST(Deadline, AnOwnerThatGoesAwayCancelsTheWorkAndHearsNothing)
{
    CancellationSource source;
    const QFuture<int> work = workUntilCancelled(source.token());
    QObject receiver;
    int delivered = 0;
    auto* owner = new QObject;
    auto race = withDeadline(work, 10s, source, owner);
    race.then(&receiver, [&](DeadlineOutcome<int>) { ++delivered; });
    delete owner;
    // Read straight after the delete, so the cancel has to happen during the owner's destruction.
    // The race future ends cancelled too, which is why the continuation is skipped although its
    // receiver is still alive.
    EXPECT_TRUE(source.isCancelled());
    ASSERT_TRUE(TestSupport::waitFor([&] { return work.isFinished(); }, patienceMs));
    deliverPostedEvents();
    EXPECT_TRUE(race.isCanceled());
    EXPECT_EQ(delivered, 0);
}

TEST(Async, ContinuationsRunOnTheMainThread)
{
    QObject context;
    QThread* workThread = nullptr;
    QThread* continuationThread = nullptr;
    // Giving then() a context makes the continuation run on that object's thread, whichever pool
    // thread did the work.
    QtConcurrent::run([] { return QThread::currentThread(); }).then(&context, [&](QThread* thread) {
        workThread = thread;
        continuationThread = QThread::currentThread();
    });
    ASSERT_TRUE(TestSupport::waitFor([&] { return continuationThread != nullptr; }, patienceMs));
    EXPECT_NE(workThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(continuationThread, QCoreApplication::instance()->thread());

    // The deadline's outcome arrives on the main thread as well.
    CancellationSource source;
    Outcomes outcomes;
    outcomes.collect(withDeadline(workGiving(1, source.token()), 10s, source, &outcomes.context));
    ASSERT_TRUE(outcomes.waitForOne());
    EXPECT_EQ(outcomes.threads.front(), QCoreApplication::instance()->thread());
}

TEST(RequestGeneration, OnlyTheLatestTicketIsCurrent)
{
    RequestGeneration generation;
    // A default ticket is not current before the first request, nor after later ones, as checked
    // again below.
    EXPECT_FALSE(generation.isCurrent(RequestGeneration::Ticket{}));
    const auto first = generation.next();
    EXPECT_TRUE(generation.isCurrent(first));
    const auto second = generation.next();
    EXPECT_FALSE(generation.isCurrent(first));
    EXPECT_TRUE(generation.isCurrent(second));
    // No ticket handed out so far is current after this; only a new next() gives one that is.
    generation.invalidate();
    EXPECT_FALSE(generation.isCurrent(second));
    const auto third = generation.next();
    EXPECT_TRUE(generation.isCurrent(third));
    EXPECT_FALSE(generation.isCurrent(RequestGeneration::Ticket{}));

    // A result that arrives after a newer request is dropped.
    QObject context;
    QList<int> used;
    int arrived = 0;
    QPromise<int> older;
    QPromise<int> newer;
    const auto request = [&](QPromise<int>& answer) {
        const auto ticket = generation.next();
        answer.start();
        // The ticket is captured by value, so each continuation keeps that of its own request
        // while the generation moves on.
        answer.future().then(&context, [&, ticket](int result) {
            ++arrived;
            if (generation.isCurrent(ticket))
                used.append(result);
        });
    };
    request(older);
    request(newer);
    // The newer answer first, the older one after it.
    for (auto [answer, value] : {std::pair{&newer, 2}, std::pair{&older, 1}}) {
        answer->addResult(value);
        answer->finish();
    }
    // Waiting for both arrivals shows that the 1 was received and turned down by its ticket, not
    // merely late.
    ASSERT_TRUE(TestSupport::waitFor([&] { return arrived == 2; }, patienceMs));
    EXPECT_EQ(used, QList<int>{2});
}
