/*
 * Runs a loop made of single waits: each pass checks its run, organises if needed, then books the
 * next wait. Every run has its own cancellation source, handed along from wait to pass, so a late
 * wake-up is judged by the run that booked it and not by a newer one.
 */
#include "Tasks/Planning/PeriodicDayOrganizer.h"

#include "Platform/Async/ContinuousClockTimer.h"

#include <QPointer>

namespace {

void waitOnContinuousClock(QObject* owner, std::chrono::milliseconds interval,
                           const Platform::CancellationToken& token, std::function<void()> woke)
{
    auto* timer = new ContinuousClockTimer(owner);
    auto finish = [timer, woke = std::move(woke)] {
        // Timeout and cancellation each hold their own copy of this closure, so the flag that lets
        // only the first call through lives on the timer they share.
        if (!timer->property("woke").toBool()) {
            timer->setProperty("woke", true);
            timer->stop();
            timer->deleteLater();
            woke();
        }
    };
    QObject::connect(timer, &ContinuousClockTimer::timeout, timer, finish);
    token.onCancelled(timer, finish);
    timer->start(interval);
}

} // namespace

PeriodicDayOrganizer::PeriodicDayOrganizer(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
    if (!m_hooks.wait)
        m_hooks.wait = [this](std::chrono::milliseconds wait, Platform::CancellationToken token,
                              std::function<void()> woke) {
            waitOnContinuousClock(this, wait, token, std::move(woke));
        };
}

PeriodicDayOrganizer::~PeriodicDayOrganizer()
{
    m_run.cancel();
}

void PeriodicDayOrganizer::restart(bool isIsolated)
{
    cancel();
    if (isIsolated || !m_hooks.isIntrusive())
        return;
    m_run = Platform::CancellationSource();
    m_isRunning = true;
    waitForNextPass(m_run);
}

void PeriodicDayOrganizer::cancel()
{
    m_run.cancel();
    m_isRunning = false;
}

void PeriodicDayOrganizer::waitForNextPass(const Platform::CancellationSource& run)
{
    m_hooks.wait(interval, run.token(), [this, guard = QPointer(this), run] {
        if (guard)
            pass(run);
    });
}

void PeriodicDayOrganizer::pass(const Platform::CancellationSource& run)
{
    // A cancelled wait wakes early: stop before organising.
    if (run.isCancelled())
        return;
    // The switch is read again on each pass. While it is off the pass does nothing but the loop
    // goes on, so turning it back on takes effect at the next wake-up.
    if (m_hooks.isIntrusive() && m_hooks.hasUnscheduledTodayTasks())
        m_hooks.organizeDay();
    // Organising the day can itself cancel or restart the loop; without this second check the old
    // run would book another wait.
    if (run.isCancelled())
        return;
    waitForNextPass(run);
}
