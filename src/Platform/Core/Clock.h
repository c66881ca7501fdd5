// The one source of the current instant. Services, page models, commands and records are handed
// a clock and ask it; nothing else reads the wall clock, so a test or a preview sets the time
// once and every part of the process agrees on it.
#pragma once

#include <QDateTime>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    // The current instant, in UTC.
    virtual QDateTime now() const = 0;

    // The process's wall clock: what a context or service uses when it is handed no other.
    static const Clock& system();
};

// A clock that stands still until it is set or advanced.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start) : m_now(start.toUTC()) {}

    QDateTime now() const override { return m_now; }
    void set(const QDateTime& instant) { m_now = instant.toUTC(); }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

} // namespace Platform
