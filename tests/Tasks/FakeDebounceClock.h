// A clock for debounced code: waits end only when the test moves the clock past them, and a
// wait may be told to fail instead.
#pragma once

#include "Tasks/Detail/DebounceWait.h"

#include <map>
#include <memory>

namespace TestSupport {

class FakeDebounceClock {
public:
    explicit FakeDebounceClock(qint64 waitMs = 300) : m_waitMs(waitMs) {}

    DebounceWait wait()
    {
        return [this](std::function<void(std::optional<QString>)> done) -> std::function<void()> {
            const int id = m_nextID++;
            m_waits.emplace(id, Wait{m_nowMs + m_waitMs, std::move(done)});
            ++m_started;
            return [this, id] { m_waits.erase(id); };
        };
    }
    // Every following wait fails with `error` when it ends.
    void failWaitsWith(const QString& error) { m_failure = error; }

    void advance(qint64 ms)
    {
        m_nowMs += ms;
        for (auto it = m_waits.begin(); it != m_waits.end();) {
            if (it->second.dueMs > m_nowMs) {
                ++it;
                continue;
            }
            auto done = std::move(it->second.done);
            it = m_waits.erase(it);
            done(m_failure);
            it = m_waits.begin(); // `done` may have started or cancelled waits
        }
    }
    qsizetype pendingWaits() const { return qsizetype(m_waits.size()); }
    int startedWaits() const { return m_started; }

private:
    struct Wait {
        qint64 dueMs;
        std::function<void(std::optional<QString>)> done;
    };
    qint64 m_waitMs;
    qint64 m_nowMs = 0;
    int m_nextID = 0;
    int m_started = 0;
    std::optional<QString> m_failure;
    std::map<int, Wait> m_waits;
};

} // namespace TestSupport
