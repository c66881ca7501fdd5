// A single-shot timer on the clock that keeps counting while the computer sleeps
// (CLOCK_BOOTTIME), so that a deadline that fell during sleep fires at wake instead of a whole
// interval later, as a QTimer on the monotonic clock would. Should the kernel refuse the timer,
// it falls back to a QTimer, which only runs late after a sleep. Main thread only.
#pragma once

#include "Platform/Async/Timers.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class QSocketNotifier;

class ContinuousClockTimer : public QObject {
    Q_OBJECT
public:
    explicit ContinuousClockTimer(QObject* parent = nullptr);
    ~ContinuousClockTimer() override;

    // Fires once, `interval` from now; a running timer starts over.
    void start(std::chrono::milliseconds interval);
    void stop();
    bool isActive() const { return m_isActive; }

signals:
    void timeout();

private:
    void expire();

    int m_descriptor = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_fallback;
    bool m_isActive = false;
};

// One-shot waits on that clock, for what takes its waits as `Platform::Timers`.
class ContinuousClockTimers final : public Platform::Timers {
public:
    void after(std::chrono::milliseconds interval, QObject* context,
               std::function<void()> due) override;
};
