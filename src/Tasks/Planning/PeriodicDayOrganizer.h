// The sidebar's periodic organisation of today's untimed tasks, while the switch
// "planner.intrusive" is on: every 900 s on the continuous clock (never at once), when the
// switch is still on and today holds an open task without a start time, it asks for the day
// to be organised. A wait cut short by a cancellation ends the loop without organising, so a
// window that closed never has its planner write schedules afterwards.
#pragma once

#include "Platform/Async/CancellationSource.h"

#include <QObject>
#include <chrono>
#include <functional>

class PeriodicDayOrganizer : public QObject {
public:
    static constexpr std::chrono::milliseconds interval = std::chrono::seconds(900);
    static inline const QString intrusiveDefaultsKey = QStringLiteral("planner.intrusive");

    struct Hooks {
        std::function<bool()> isIntrusive;
        std::function<bool()> hasUnscheduledTodayTasks;
        std::function<void()> organizeDay;
        // Waits `interval` and then calls `woke`, or calls it early once `token` is cancelled.
        std::function<void(std::chrono::milliseconds, Platform::CancellationToken,
                           std::function<void()> woke)>
            wait;
    };

    // Without `wait`, the continuous clock waits.
    explicit PeriodicDayOrganizer(Hooks hooks, QObject* parent = nullptr);
    ~PeriodicDayOrganizer() override;

    // Ends the running loop and starts one when the switch is on and the process is not
    // isolated.
    void restart(bool isIsolated);
    void cancel();
    bool isRunning() const { return m_isRunning; }

private:
    void waitForNextPass(const Platform::CancellationSource& run);
    void pass(const Platform::CancellationSource& run);

    Hooks m_hooks;
    Platform::CancellationSource m_run;
    bool m_isRunning = false;
};
