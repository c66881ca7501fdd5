// Turns of the benchmark's event loop until a condition holds: what a window waits for (a
// worker's answer, a paint) arrives as posted events and timers, so each turn sends the posted
// events and runs what is due, without sleeping between turns.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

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
