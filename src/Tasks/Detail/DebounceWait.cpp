/*
 * Makes each wait from its own parentless QTimer, which schedules its own deletion once it fires.
 */
#include "Tasks/Detail/DebounceWait.h"

#include <QPointer>
#include <QTimer>

DebounceWait defaultDebounceWait()
{
    return [](std::function<void(std::optional<QString>)> done) -> std::function<void()> {
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(300);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, done = std::move(done)] {
            timer->deleteLater();
            done(std::nullopt);
        });
        timer->start();
        // The QPointer turns null when the timer is deleted, so a cancel after the wait is over
        // does nothing.
        return [guard = QPointer<QTimer>(timer)] {
            if (guard)
                guard->deleteLater();
        };
    };
}
