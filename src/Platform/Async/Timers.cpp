#include "Platform/Async/Timers.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

namespace Platform {

namespace {

// Each start is one after() on a context of the wait's own, so that starts the newer ones
// replaced, and every start once the wait is gone, find nothing to run.
class WaitThroughAfter final : public Timers::Wait {
public:
    WaitThroughAfter(Timers& timers, QObject* context, std::function<void()> due)
        : m_timers(timers), m_context(context), m_due(std::move(due))
    {
    }

    void start(std::chrono::milliseconds interval) override
    {
        const quint64 started = ++m_starts;
        m_active = true;
        m_timers.after(interval, &m_starter, [this, started] {
            if (started != m_starts || !m_active)
                return;
            m_active = false;
            if (m_context)
                m_due();
        });
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    Timers& m_timers;
    QPointer<QObject> m_context;
    std::function<void()> m_due;
    QObject m_starter;
    quint64 m_starts = 0;
    bool m_active = false;
};

// Qt's own choice for a one-shot of this length.
Qt::TimerType timerTypeFor(std::chrono::milliseconds interval)
{
    return interval >= std::chrono::seconds(2) ? Qt::CoarseTimer : Qt::PreciseTimer;
}

// A one-shot timer that `context` owns: it is unregistered when the context goes, where Qt's
// single-shot would stay registered until its time came.
QTimer* timerOf(QObject* context)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    return timer;
}

class SystemWait final : public Timers::Wait {
public:
    SystemWait(QObject* context, std::function<void()> due) : m_timer(timerOf(context))
    {
        QObject::connect(m_timer, &QTimer::timeout, context, std::move(due));
    }
    // The context may have taken the timer with it already.
    ~SystemWait() override { delete m_timer; }

    void start(std::chrono::milliseconds interval) override
    {
        if (!m_timer)
            return;
        m_timer->setTimerType(timerTypeFor(interval));
        m_timer->start(interval);
    }
    void stop() override
    {
        if (m_timer)
            m_timer->stop();
    }
    bool isActive() const override { return m_timer && m_timer->isActive(); }

private:
    QPointer<QTimer> m_timer;
};

class SystemTimers final : public Timers {
public:
    void after(std::chrono::milliseconds interval, QObject* context,
               std::function<void()> due) override
    {
        // A timer can only belong to a context of this thread.
        if (!context || context->thread() != QThread::currentThread()) {
            QTimer::singleShot(interval, context, std::move(due));
            return;
        }
        QTimer* const timer = timerOf(context);
        QObject::connect(timer, &QTimer::timeout, context, [timer, due = std::move(due)] {
            timer->deleteLater();
            due();
        });
        timer->setTimerType(timerTypeFor(interval));
        timer->start(interval);
    }

    std::unique_ptr<Wait> wait(QObject* context, std::function<void()> due) override
    {
        Q_ASSERT(context && context->thread() == QThread::currentThread());
        return std::make_unique<SystemWait>(context, std::move(due));
    }
};

} // namespace

std::unique_ptr<Timers::Wait> Timers::wait(QObject* context, std::function<void()> due)
{
    return std::make_unique<WaitThroughAfter>(*this, context, std::move(due));
}

Timers& Timers::system()
{
    static SystemTimers timers;
    return timers;
}

} // namespace Platform
