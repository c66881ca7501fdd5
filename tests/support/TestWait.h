// Waiting for asynchronous results without ever hanging a suite.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFuture>
#include <QTest>
#include <QTimer>
#include <chrono>

namespace TestSupport {

// Long enough for a loaded machine; a wait that runs out fails its test.
constexpr int patienceMs = 20000;

// Starting over the shipped Bible corpus restores and checks some 400 MB of databases, which
// on a loaded machine with every suite running at once takes minutes, not seconds.
constexpr int shippedCorpusPatienceMs = 240000;

// A deadline long enough never to pass in a test that does not wait for it.
constexpr std::chrono::milliseconds noLimit{60000};

// Runs the events already posted to this thread (queued calls, deferred deletions) and those
// they post in turn, a few rounds deep: what was on its way has arrived when this returns, so
// a test can then check that nothing more came.
inline void deliverPostedEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Until the predicate holds, handling events meanwhile; false if the patience runs out first.
// Like QTest::qWaitFor, without its 10 ms sleep after each look: between looks it handles
// events for a millisecond, blocked in the event loop when none come (a condition no event
// announces is seen within that), so a chain of a hundred replies takes as long as the
// replies, not a second of sleeps.
template <class Predicate> bool waitFor(Predicate predicate, int patience = patienceMs)
{
    const QDeadlineTimer deadline(patience, Qt::PreciseTimer);
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QEventLoop nextEvent;
        QTimer::singleShot(1, Qt::PreciseTimer, &nextEvent, &QEventLoop::quit);
        nextEvent.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

template <class T> bool waitUntilFinished(const QFuture<T>& future, int patience = patienceMs)
{
    return waitFor([&] { return future.isFinished(); }, patience);
}

} // namespace TestSupport
