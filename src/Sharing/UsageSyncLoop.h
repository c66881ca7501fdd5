// The periodic loop of what is shared, run by the app's runtime services: a pass uploads the
// consented usage totals, then retries the pending insight-sharing work, each awaited in turn;
// the next pass starts one interval after the previous one ended, counted on the clock that
// runs through sleep, so a pass that fell due while the computer slept runs at wake. The first
// pass runs as soon as the loop starts.
//
// Cancellation is looked at only before a pass: a pass that has begun makes both calls (the
// second with its token already cancelled) and the loop then ends. A loop deletes itself when
// it ends. Main thread only.
#pragma once

#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/ContinuousClockTimer.h"
#include "Platform/Async/Timers.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

class AccountSessionController;
class InsightSharing;
class UsageSharing;
namespace Store {
class ModelContext;
}

class UsageSyncLoop : public QObject {
public:
    struct Work {
        QPointer<Store::ModelContext> modelContext;
        AccountSessionController* accountSession = nullptr;
        // Either may be absent; its call is then skipped.
        UsageSharing* usageSharing = nullptr;
        InsightSharing* insightSharing = nullptr;
        std::chrono::milliseconds interval{0};
        // Where the wait between passes runs: the continuous clock when none.
        Platform::Timers* timers = nullptr;
    };

    UsageSyncLoop(Work work, QObject* parent = nullptr);
    // A loop destroyed mid-pass cancels the call in flight.
    ~UsageSyncLoop() override;

    // Runs the first pass now.
    void start();
    // Ends the loop at once while it waits between passes, otherwise after the current pass.
    void cancel();

private:
    void runPass();
    void syncUsage();
    void syncInsights();
    void waitForNextPass();
    // Calls `next` once `operation` has finished, unless the loop is gone by then.
    void after(QFuture<void> operation, std::function<void()> next);
    void end();

    // The waits when the work names none.
    ContinuousClockTimers m_continuousTimers;
    Work m_work;
    Platform::CancellationSource m_cancellation;
    bool m_isWaiting = false;
    bool m_hasEnded = false;
};
