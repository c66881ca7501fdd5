// A suspend-aware clock for the device-flow tests: it sleeps at once, moving its time on by
// the pause, and lets a test script the server's next answer at each pause, in the order the
// flow pauses.
#pragma once

#include "Platform/Async/SuspendAwareClock.h"

#include <QList>
#include <QPromise>
#include <functional>

class SteppedClock final : public Platform::SuspendAwareClock {
public:
    std::chrono::nanoseconds elapsed() const override { return now; }
    QFuture<bool> sleep(std::chrono::milliseconds duration, Platform::CancellationToken) override
    {
        pauses.push_back(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
        now += duration;
        if (beforeEachPoll)
            beforeEachPoll(pauses.size());
        QPromise<bool> promise;
        promise.start();
        promise.addResult(true);
        promise.finish();
        return promise.future();
    }

    std::chrono::nanoseconds now{std::chrono::hours(1000)};
    QList<qint64> pauses;
    std::function<void(qsizetype)> beforeEachPoll;
};
