/*
 * Keeps the open budgets as a stack: the constructor puts itself on top, the destructor restores
 * the one below, so budgets must end in reverse order of opening. Waits are cut to what the top
 * one has left.
 */
#include "Platform/Async/ShutdownBudget.h"

#include <QElapsedTimer>
#include <algorithm>

namespace Platform {

namespace {

const ShutdownBudget* openBudget = nullptr;

class SystemShutdownWaits final : public ShutdownWaits {
public:
    SystemShutdownWaits() { m_clock.start(); }

    std::chrono::milliseconds elapsed() const override
    {
        return std::chrono::milliseconds(m_clock.elapsed());
    }
    bool wait(std::chrono::milliseconds allowance, const Wait& wait) override
    {
        return wait(QDeadlineTimer(allowance));
    }

private:
    QElapsedTimer m_clock;
};

} // namespace

ShutdownWaits& ShutdownWaits::system()
{
    static SystemShutdownWaits waits;
    return waits;
}

ShutdownBudget::ShutdownBudget(std::chrono::milliseconds total)
    : ShutdownBudget(total, openBudget ? openBudget->m_waits : ShutdownWaits::system())
{
}

// Ends compare only on the same waits, as each has its own start. With 500 ms elapsed and an outer
// end at 1200, a total of 1000 ends at 1200, not 1500.
ShutdownBudget::ShutdownBudget(std::chrono::milliseconds total, ShutdownWaits& waits)
    : m_waits(waits), m_end(openBudget && &openBudget->m_waits == &waits
                                ? std::min(waits.elapsed() + total, openBudget->m_end)
                                : waits.elapsed() + total),
      m_outer(openBudget)
{
    openBudget = this;
}

ShutdownBudget::~ShutdownBudget()
{
    openBudget = m_outer;
}

bool ShutdownBudget::wait(std::chrono::milliseconds longest, const ShutdownWaits::Wait& wait)
{
    if (!openBudget)
        return ShutdownWaits::system().wait(longest, wait);
    ShutdownWaits& waits = openBudget->m_waits;
    // Past the end this is zero, not negative: the wait still runs, with an expired deadline.
    const auto left = std::max(openBudget->m_end - waits.elapsed(), std::chrono::milliseconds(0));
    return waits.wait(std::min(longest, left), wait);
}

} // namespace Platform
