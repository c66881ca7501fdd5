// Timers on a time line the test moves forward: `advance` runs, in order, every wait that has
// come due by then, so a test can space keystrokes 100 ms apart and see which waits ran out.
#pragma once

#include "Platform/Async/Timers.h"

#include <QList>
#include <QPointer>
#include <algorithm>

namespace TestSupport {

class SteppedTimers final : public Platform::Timers {
public:
    void after(std::chrono::milliseconds interval, QObject* context,
               std::function<void()> due) override
    {
        m_pending.push_back({m_now + interval, m_sequence++, context, std::move(due)});
    }

    std::chrono::milliseconds now() const { return m_now; }
    qsizetype pending() const { return m_pending.size(); }

    void advance(std::chrono::milliseconds step)
    {
        const std::chrono::milliseconds until = m_now + step;
        for (;;) {
            const auto next = std::min_element(
                m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
                    return a.at != b.at ? a.at < b.at : a.sequence < b.sequence;
                });
            if (next == m_pending.end() || next->at > until)
                break;
            const Pending timer = *next;
            m_pending.erase(next);
            m_now = timer.at;
            if (timer.context)
                timer.due();
        }
        m_now = until;
    }

private:
    struct Pending {
        std::chrono::milliseconds at;
        quint64 sequence;
        QPointer<QObject> context;
        std::function<void()> due;
    };
    std::chrono::milliseconds m_now{0};
    quint64 m_sequence = 0;
    QList<Pending> m_pending;
};

} // namespace TestSupport
