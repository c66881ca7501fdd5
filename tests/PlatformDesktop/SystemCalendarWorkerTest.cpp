#include "Platform/SystemCalendar/SystemCalendarWorker.h"
#include "Platform/SystemCalendar/InMemorySystemCalendarStore.h"

#include "FutureResult.h"
#include "InMemoryDesktopCalendar.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SystemCalendarWorkerTest : public ::testing::Test {
protected:
    std::unique_ptr<InMemorySystemCalendarStore> owned =
        std::make_unique<InMemorySystemCalendarStore>();
    InMemorySystemCalendarStore& store = *owned;
    std::unique_ptr<SystemCalendarWorker> worker =
        std::make_unique<SystemCalendarWorker>(std::move(owned));
};

TEST_F(SystemCalendarWorkerTest, AHeldStoreCallLeavesTheInterfaceRunningAndPiecesRunInOrder)
{
    HeldStoreCall call(*worker);
    const QFuture<QThread*> held = call.call;
    QList<int> ran;
    QList<int> answered;
    QMutex ranMutex;
    QList<QFuture<int>> pieces;
    for (int piece = 1; piece <= 3; ++piece) {
        pieces.append(worker->run([&ranMutex, &ran, piece](SystemCalendarStore&) {
            const QMutexLocker lock(&ranMutex);
            ran.append(piece);
            return piece;
        }));
        pieces.last().then([&answered](int piece) { answered.append(piece); });
    }

    // An event queued for the interface runs while the store's call is held.
    bool interfaceRan = false;
    QTimer::singleShot(0, [&interfaceRan] { interfaceRan = true; });
    EXPECT_TRUE(TestSupport::waitFor([&] { return interfaceRan; }, TestSupport::patienceMs));
    EXPECT_FALSE(held.isFinished());
    {
        const QMutexLocker lock(&ranMutex);
        EXPECT_TRUE(ran.isEmpty()) << "one piece at a time";
    }

    call.letGo();
    QThread* const calendarThread = resultOf(held);
    EXPECT_NE(calendarThread, QThread::currentThread());
    for (const QFuture<int>& piece : pieces)
        resultOf(piece);
    EXPECT_EQ(ran, QList<int>({1, 2, 3}));
    EXPECT_EQ(answered, QList<int>({1, 2, 3}));
    EXPECT_EQ(resultOf(worker->run([](SystemCalendarStore&) { return QThread::currentThread(); })),
              calendarThread)
        << "every piece on the one thread";
}

TEST_F(SystemCalendarWorkerTest, ChangeNoticesReachTheWatchersOnTheMainThreadWhileTheyLive)
{
    store.calendarList = {{QStringLiteral("home"), QStringLiteral("Casa"), true}};
    QObject watcher;
    auto gone = std::make_unique<QObject>();
    QList<QThread*> toldOn;
    int toldGone = 0;
    worker->whenChanged(&watcher, [&toldOn] { toldOn.append(QThread::currentThread()); });
    worker->whenChanged(gone.get(), [&toldGone] { ++toldGone; });
    gone.reset();

    SystemCalendarEvent event;
    event.calendarIdentifier = QStringLiteral("home");
    event.start = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
    const QFuture<std::optional<QString>> saved = worker->run(
        [event](SystemCalendarStore& calendar) mutable { return calendar.save(event); });
    EXPECT_EQ(resultOf(saved), std::nullopt);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !toldOn.isEmpty(); }, TestSupport::patienceMs));
    EXPECT_EQ(toldOn, QList<QThread*>{QThread::currentThread()});
    EXPECT_EQ(toldGone, 0);
}

TEST_F(SystemCalendarWorkerTest, AnswersAreContinuedOnTheCallersThreadAndAGoneWorkerCancelsThem)
{
    QObject context;
    QThread* continuedOn = nullptr;
    QThread* finishedOn = nullptr;
    // A continuation without a context runs where the future finished.
    const QFuture<void> continued =
        worker->run([](SystemCalendarStore&) { return 7; })
            .then([&finishedOn](int answer) {
                finishedOn = QThread::currentThread();
                return answer;
            })
            .then(&context, [&continuedOn](int) { continuedOn = QThread::currentThread(); });
    ASSERT_TRUE(TestSupport::waitUntilFinished(continued));
    EXPECT_EQ(continuedOn, QThread::currentThread());
    EXPECT_EQ(finishedOn, QThread::currentThread()) << "finished on the owner's thread";

    // Closed while a call is held and another waits: both are cancelled, on this thread.
    HeldStoreCall call(*worker);
    QFuture<QThread*> held = call.call;
    bool queuedRan = false;
    QFuture<bool> queued = worker->run([&queuedRan](SystemCalendarStore&) {
        queuedRan = true;
        return true;
    });
    QList<QThread*> cancelledOn;
    // Let go once the worker is closing, so that the queued piece can only be skipped.
    held.onCanceled([&cancelledOn, &call] {
        cancelledOn.append(QThread::currentThread());
        call.letGo();
        return static_cast<QThread*>(nullptr);
    });
    queued.onCanceled([&cancelledOn] {
        cancelledOn.append(QThread::currentThread());
        return false;
    });
    worker.reset();
    EXPECT_TRUE(held.isCanceled());
    EXPECT_TRUE(queued.isCanceled());
    EXPECT_EQ(cancelledOn, QList<QThread*>({QThread::currentThread(), QThread::currentThread()}));
    EXPECT_FALSE(queuedRan) << "queued work is not run once the worker closes";
}

// A window's worker: what it is asked while the window is made runs once it is begun, in order;
// closed before that, its pieces are cancelled and never run.
TEST_F(SystemCalendarWorkerTest, AWorkerStartedWhenBegunRunsNothingUntilThenAndThenAllInOrder)
{
    for (const bool begun : {true, false}) {
        SCOPED_TRACE(begun ? "begun" : "closed first");
        auto later =
            std::make_unique<SystemCalendarWorker>(std::make_unique<InMemorySystemCalendarStore>(),
                                                   SystemCalendarWorker::Start::whenBegun);
        QList<int> ran;
        QList<QFuture<QThread*>> pieces;
        for (int piece = 1; piece <= 2; ++piece)
            pieces.append(later->run([&ran, piece](SystemCalendarStore&) {
                ran.append(piece);
                return QThread::currentThread();
            }));
        // The interface turns on while nothing runs.
        bool interfaceRan = false;
        QTimer::singleShot(0, [&interfaceRan] { interfaceRan = true; });
        ASSERT_TRUE(TestSupport::waitFor([&] { return interfaceRan; }, TestSupport::patienceMs));
        EXPECT_FALSE(pieces[0].isFinished());
        if (begun) {
            later->begin();
            later->begin();
            EXPECT_NE(resultOf(pieces[1]), QThread::currentThread());
            EXPECT_EQ(ran, QList<int>({1, 2}));
        } else {
            later.reset();
            EXPECT_TRUE(pieces[0].isCanceled());
            EXPECT_TRUE(pieces[1].isCanceled());
            EXPECT_TRUE(ran.isEmpty());
        }
    }
}

TEST_F(SystemCalendarWorkerTest, ClosingGivesUpOnACallTheServicesNeverAnswer)
{
    HeldStoreCall call(*worker);
    const QFuture<QThread*> held = call.call;
    // Returns although the call is still held; the thread ends once it is let go.
    worker.reset();
    EXPECT_TRUE(held.isCanceled());
    call.letGo();
}

} // namespace
