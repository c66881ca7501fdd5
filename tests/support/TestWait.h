// Waiting for asynchronous results without ever hanging a suite.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFuture>
#include <QTest>
#include <QTimer>
#include <algorithm>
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
// Like QTest::qWaitFor, without its 10 ms sleep after each look. Between looks it blocks in the
// event loop: once an event has come, it handles what else comes for a millisecond and looks
// again, so a chain of a hundred replies takes as long as the replies. A condition no event
// announces (another thread's result) is looked for after a pause that doubles from 1 ms up to
// 16 ms while nothing happens, so a costly look (a D-Bus call) is made some sixty times a second
// while the test waits on nothing, not a thousand.
template <class Predicate> bool waitFor(Predicate predicate, int patience = patienceMs)
{
    using std::chrono::milliseconds;
    const QDeadlineTimer deadline(patience, Qt::PreciseTimer);
    milliseconds pause{1};
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QEventLoop events;
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(std::min(pause, milliseconds(std::max<qint64>(1, deadline.remainingTime()))));
        events.processEvents(QEventLoop::WaitForMoreEvents);
        if (wake.isActive()) {
            wake.start(milliseconds(1));
            while (wake.isActive())
                events.processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            pause = std::min(pause * 2, milliseconds(16));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

template <class T> bool waitUntilFinished(const QFuture<T>& future, int patience = patienceMs)
{
    return waitFor([&] { return future.isFinished(); }, patience);
}

} // namespace TestSupport
