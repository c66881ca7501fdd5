// Where a one-shot wait starts, so that what waits (a request's deadline, say) can be handed a
// timer that a test ends at once instead of sleeping through it.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

class Timers {
public:
    // One wait that starts again in place: each start moves its end, as a debounce does on
    // every key, without a wait per start. Made, used and destroyed on its context's thread.
    class Wait {
    public:
        virtual ~Wait() = default;
        // Ends `interval` from now, in place of where it would have ended.
        virtual void start(std::chrono::milliseconds interval) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };

    virtual ~Timers() = default;

    // Runs `due` on `context`'s thread once `interval` has passed; never once `context` is gone.
    virtual void after(std::chrono::milliseconds interval, QObject* context,
                       std::function<void()> due) = 0;

    // Runs `due` when a start of the wait has run its interval, never once `context` or the wait
    // is gone. Here each start is one after() and only the newest counts; the system's timers
    // move one timer.
    virtual std::unique_ptr<Wait> wait(QObject* context, std::function<void()> due);

    // Qt's timers, on the monotonic clock. A wait whose context goes is unregistered with it.
    static Timers& system();
};

} // namespace Platform
