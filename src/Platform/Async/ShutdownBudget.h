// The one time budget every wait of the application's teardown shares. A service whose worker
// is held (an unlock prompt no one answers, a calendar service that never replies) waits at most
// its own bound and never past the end of the open budget, so that two stuck services do not
// add up their waits and the quit still ends in time. With no budget open (before the quit, and
// in tests that open none) each wait keeps its own bound. Main thread only.
#pragma once

#include <QDeadlineTimer>
#include <chrono>

namespace Platform {

class ShutdownBudget {
public:
    // The process ends within `quit` of the user's or the session's quit; the waits share
    // `quitWaits` of it, which leaves the rest for freeing the windows and the store.
    static constexpr std::chrono::milliseconds quit{2000};
    static constexpr std::chrono::milliseconds quitWaits{1200};

    // Opens a budget of `total` from now, for as long as it lives.
    explicit ShutdownBudget(std::chrono::milliseconds total = quitWaits);
    ~ShutdownBudget();
    ShutdownBudget(const ShutdownBudget&) = delete;
    ShutdownBudget& operator=(const ShutdownBudget&) = delete;

    // When a wait that may last `longest` must end: after `longest`, or at the end of the open
    // budget if that comes first.
    static QDeadlineTimer deadlineFor(std::chrono::milliseconds longest);

private:
    const QDeadlineTimer m_end;
    const ShutdownBudget* const m_outer;
};

} // namespace Platform
