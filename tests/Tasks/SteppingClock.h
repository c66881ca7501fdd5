// A clock that moves on one second each time it is read, so that every stamp taken from it is
// later than the one before; `last()` reads the latest instant without moving it.
#pragma once

#include "Platform/Core/Clock.h"

namespace TestSupport {

class SteppingClock final : public Platform::Clock {
public:
    explicit SteppingClock(const QDateTime& start) : m_last(start.toUTC()) {}

    QDateTime now() const override
    {
        m_last = m_last.addSecs(1);
        return m_last;
    }
    QDateTime last() const { return m_last; }

private:
    mutable QDateTime m_last;
};

} // namespace TestSupport
