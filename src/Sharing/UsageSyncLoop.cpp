/*
 * Runs each pass as a chain of callbacks: usage, then insights, then a timer that starts the chain
 * again. A step begins only when the previous future has finished, so the loop never has two calls
 * in flight.
 */
#include "Sharing/UsageSyncLoop.h"

#include "Activity/UsageSharing.h"
#include "Assistant/InsightSharing.h"
#include "Platform/Store/ModelContext.h"

#include <QFutureWatcher>

UsageSyncLoop::UsageSyncLoop(Work work, QObject* parent) : QObject(parent), m_work(std::move(work))
{
    if (!m_work.timers)
        m_work.timers = &m_continuousTimers;
}

UsageSyncLoop::~UsageSyncLoop()
{
    m_cancellation.cancel();
}

void UsageSyncLoop::start()
{
    runPass();
}

void UsageSyncLoop::cancel()
{
    m_cancellation.cancel();
    // The wait's end then finds the loop gone, or ended.
    if (m_isWaiting)
        end();
}

void UsageSyncLoop::runPass()
{
    // Cleared first, so that a cancel() during the pass only sets the token and leaves the ending
    // to waitForNextPass().
    m_isWaiting = false;
    if (m_cancellation.isCancelled()) {
        end();
        return;
    }
    syncUsage();
}

void UsageSyncLoop::syncUsage()
{
    if (!m_work.usageSharing || !m_work.modelContext) {
        syncInsights();
        return;
    }
    after(m_work.usageSharing->syncIfDue(*m_work.modelContext, m_work.accountSession,
                                         m_cancellation.token()),
          [this] { syncInsights(); });
}

void UsageSyncLoop::syncInsights()
{
    if (!m_work.insightSharing) {
        waitForNextPass();
        return;
    }
    after(m_work.insightSharing->syncPending(m_work.accountSession, m_cancellation.token()),
          [this] { waitForNextPass(); });
}

void UsageSyncLoop::waitForNextPass()
{
    // Checked before the timer is armed; otherwise a loop cancelled mid-pass would linger for one
    // more interval.
    if (m_cancellation.isCancelled()) {
        end();
        return;
    }
    m_isWaiting = true;
    m_work.timers->after(m_work.interval, this, [this] { runPass(); });
}

void UsageSyncLoop::after(QFuture<void> operation, std::function<void()> next)
{
    auto* const watcher = new QFutureWatcher<void>(this);
    // Connected before setFuture(), so a future that has already finished is not missed. A
    // cancelled future also reports finished, so the chain goes on.
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, next = std::move(next)] {
        watcher->deleteLater();
        next();
    });
    watcher->setFuture(operation);
}

void UsageSyncLoop::end()
{
    // Deletion is deferred, so a second cancel() or the timer can still arrive before it; the flag
    // makes those calls harmless.
    if (m_hasEnded)
        return;
    m_hasEnded = true;
    deleteLater();
}
