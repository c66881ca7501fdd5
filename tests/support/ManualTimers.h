// Timers that wait until the test says their time has come, for tests that must not sleep.
#pragma once

#include "Platform/Async/Timers.h"

#include <QList>
#include <QPointer>

namespace TestSupport {

class ManualTimers final : public Platform::Timers {
public:
    void after(std::chrono::milliseconds interval, QObject* context,
               std::function<void()> due) override
    {
        m_pending.push_back({interval, context, std::move(due)});
    }

    // How many waits were started and not yet run.
    qsizetype pending() const { return m_pending.size(); }
    // The interval the first waiting timer was started with.
    std::chrono::milliseconds firstInterval() const { return m_pending.front().interval; }
    // Runs the timer that has waited longest, as if its time had passed.
    void elapseFirst()
    {
        const Pending timer = m_pending.takeFirst();
        if (timer.context)
            timer.due();
    }
    // Runs the waiting timers started with `interval` whose context is still there, as if that
    // time had passed; the others keep waiting.
    void elapse(std::chrono::milliseconds interval)
    {
        QList<Pending> due;
        for (auto it = m_pending.begin(); it != m_pending.end();)
            if (it->interval == interval) {
                due.append(*it);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        for (const Pending& timer : std::as_const(due))
            if (timer.context)
                timer.due();
    }
    // Runs every waiting timer whose context is still there, as if its time had passed.
    void elapseAll()
    {
        const QList<Pending> due = std::exchange(m_pending, {});
        for (const Pending& timer : due)
            if (timer.context)
                timer.due();
    }

private:
    struct Pending {
        std::chrono::milliseconds interval;
        QPointer<QObject> context;
        std::function<void()> due;
    };
    QList<Pending> m_pending;
};

} // namespace TestSupport
