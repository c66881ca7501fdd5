// Turns of the benchmark's event loop until a condition holds: what a window waits for (a
// worker's answer, a paint) arrives as posted events and timers, so each turn sends the posted
// events and runs what is due, without sleeping between turns.
#pragma once

#include "BenchCpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// False once a minute has gone without `done`.
template <class Done> bool turnUntil(Done done)
{
    QElapsedTimer patience;
    patience.start();
    while (!done()) {
        if (patience.elapsed() > 60'000)
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The event loop run, waiting between events, until the process is quiet: every thread together
// under 5 % of one core over a quarter of a second, as a window is once the work it begins after
// its first frame is done (its read of every task on a worker, the steps that wait for it, the
// faces opened a turn at a time). False once a minute has gone without.
inline bool turnUntilQuiet()
{
    constexpr int spanMs = 250;
    constexpr qint64 quietCpuNs = spanMs * 1'000'000LL / 20;
    QElapsedTimer patience;
    patience.start();
    while (patience.elapsed() <= 60'000) {
        const qint64 cpuBefore = processCpuNanoseconds();
        QEventLoop span;
        QTimer::singleShot(spanMs, Qt::PreciseTimer, &span, &QEventLoop::quit);
        span.exec();
        if (processCpuNanoseconds() - cpuBefore < quietCpuNs)
            return true;
    }
    return false;
}
