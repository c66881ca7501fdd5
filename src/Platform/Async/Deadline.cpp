#include "Platform/Async/Deadline.h"

#include <QFutureWatcher>
#include <QPromise>

namespace Platform {

namespace {

// One race, owned by its context. Settling finishes the promise and deletes the race; a race
// deleted unsettled (its context went away) cancels the operation, and its unfinished promise
// cancels the future it handed out.
class DeadlineRace : public QObject {
public:
    DeadlineRace(QFuture<void> operation, std::chrono::milliseconds limit,
                 CancellationSource source, QObject* context, Timers& timers)
        : QObject(context), m_source(std::move(source))
    {
        m_promise.start();
        if (m_source.isCancelled()) {
            settle(DeadlineResult::Cancelled);
            return;
        }
        auto* const watcher = new QFutureWatcher<void>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            settle(watcher->future().isCanceled() ? DeadlineResult::Cancelled
                                                  : DeadlineResult::Completed);
        });
        watcher->setFuture(operation);
        m_source.token().onCancelled(this, [this] { settle(DeadlineResult::Cancelled); });
        timers.after(limit, this, [this] {
            // Settled already, its deletion still to come: the operation has its answer.
            if (m_settled)
                return;
            settle(DeadlineResult::TimedOut);
            m_source.cancel();
        });
    }

    ~DeadlineRace() override
    {
        if (m_settled)
            return;
        // Settled first, so that the cancellation below does not settle as Cancelled: the
        // promise stays unfinished and its destructor cancels the future instead.
        m_settled = true;
        m_source.cancel();
    }

    QFuture<DeadlineResult> future() { return m_promise.future(); }

private:
    void settle(DeadlineResult result)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_promise.addResult(result);
        m_promise.finish();
        deleteLater();
    }

    CancellationSource m_source;
    QPromise<DeadlineResult> m_promise;
    bool m_settled = false;
};

} // namespace

QFuture<DeadlineResult> withDeadline(QFuture<void> operation, std::chrono::milliseconds limit,
                                     CancellationSource source, QObject* context, Timers& timers)
{
    Q_ASSERT(context);
    return (new DeadlineRace(std::move(operation), limit, std::move(source), context, timers))
        ->future();
}

} // namespace Platform
