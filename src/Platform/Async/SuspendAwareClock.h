// Time that keeps going while the computer is suspended, for waits whose end is set by a
// service (a device code's life, the pause it asks for between polls). Qt's QElapsedTimer,
// QDeadlineTimer and QTimer read CLOCK_MONOTONIC on Linux, which stops during suspend, so a
// five-second wait begun before a night's sleep would still have five seconds to go after it.
// The system clock here reads CLOCK_BOOTTIME and sleeps on a timerfd of that clock.
#pragma once

#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <chrono>

namespace Platform {

class SuspendAwareClock {
public:
    virtual ~SuspendAwareClock() = default;
    // Time since an arbitrary start, suspended time included.
    virtual std::chrono::nanoseconds elapsed() const = 0;
    // Finishes with true once `duration` has passed on this clock, on the calling thread's
    // event loop; with false as soon as `cancellation` is cancelled.
    virtual QFuture<bool> sleep(std::chrono::milliseconds duration,
                                CancellationToken cancellation) = 0;

    static SuspendAwareClock& system();
};

} // namespace Platform
