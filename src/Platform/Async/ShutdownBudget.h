// The one time budget every wait of the application's teardown shares. A service whose worker
// is held (an unlock prompt no one answers, a calendar service that never replies) waits at most
// its own bound and never past the end of the open budget, so that two stuck services do not
// add up their waits and the quit still ends in time. With no budget open (before the quit, and
// in tests that open none) each wait keeps its own bound. Main thread only.
#pragma once

#include <QDeadlineTimer>
#include <chrono>
#include <functional>

namespace Platform {

// The time a budget goes by and how its waits spend it: the system's reads the monotonic clock
// and lets each wait block until its deadline; a test's can grant and spend time of its own.
class ShutdownWaits {
public:
    // Waits as QThread::wait does: whether what it waits for ended by the deadline.
    using Wait = std::function<bool(QDeadlineTimer)>;

    virtual ~ShutdownWaits() = default;
    // Time since an arbitrary start.
    virtual std::chrono::milliseconds elapsed() const = 0;
    // Runs `wait` for at most `allowance`.
    virtual bool wait(std::chrono::milliseconds allowance, const Wait& wait) = 0;

    static ShutdownWaits& system();
};

class ShutdownBudget {
public:
    // The process ends within `quit` of the user's or the session's quit; the waits share
    // `quitWaits` of it, which leaves the rest for freeing the windows and the store.
    static constexpr std::chrono::milliseconds quit{2000};
    static constexpr std::chrono::milliseconds quitWaits{1200};

    // Opens a budget of `total` from now, for as long as it lives. Within an open budget it
    // goes by that one's time and ends no later than it; else by the system's.
    explicit ShutdownBudget(std::chrono::milliseconds total = quitWaits);
    // Opens a budget of `total` from now on `waits`; within an open budget on the same waits,
    // it ends no later than that one.
    ShutdownBudget(std::chrono::milliseconds total, ShutdownWaits& waits);
    ~ShutdownBudget();
    ShutdownBudget(const ShutdownBudget&) = delete;
    ShutdownBudget& operator=(const ShutdownBudget&) = delete;

    // Runs a wait that may last `longest` for at most that, or until the end of the open budget
    // if that comes first; whether what it waited for ended.
    static bool wait(std::chrono::milliseconds longest, const ShutdownWaits::Wait& wait);

private:
    ShutdownWaits& m_waits;
    const std::chrono::milliseconds m_end;
    const ShutdownBudget* const m_outer;
};

} // namespace Platform
