// Where a one-shot wait starts, so that what waits (a request's deadline, say) can be handed a
// timer that a test ends at once instead of sleeping through it.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace Platform {

class Timers {
public:
    virtual ~Timers() = default;

    // Runs `due` on `context`'s thread once `interval` has passed; never once `context` is gone.
    virtual void after(std::chrono::milliseconds interval, QObject* context,
                       std::function<void()> due) = 0;

    // Qt's timers, on the monotonic clock.
    static Timers& system();
};

} // namespace Platform
