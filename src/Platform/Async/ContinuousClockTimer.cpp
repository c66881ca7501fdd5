/*
 * A one-shot timer on a clock that also counts the time the system is suspended. The kernel's
 * timer descriptor becomes readable when due, a notifier brings that into the event loop, and
 * expire() emits timeout; a QTimer stands in when the descriptor can't be made or set.
 */
#include "Platform/Async/ContinuousClockTimer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// Setting a timer also forgets expirations not yet read; a zero delay disarms it.
bool setDelay(int descriptor, std::chrono::nanoseconds delay)
{
    // Zeroed, so there is no repeat interval. 1500 ms becomes 1 s and 500000000 ns, as the
    // nanoseconds must stay below a second.
    itimerspec value{};
    value.it_value.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(delay).count();
    value.it_value.tv_nsec = (delay % std::chrono::seconds(1)).count();
    return timerfd_settime(descriptor, 0, &value, nullptr) == 0;
}

} // namespace

ContinuousClockTimer::ContinuousClockTimer(QObject* parent) : QObject(parent)
{
    m_fallback.setSingleShot(true);
    connect(&m_fallback, &QTimer::timeout, this, &ContinuousClockTimer::expire);
    m_descriptor = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_descriptor < 0)
        return;
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        quint64 expirations = 0;
        // The read doesn't block, and it fails when a restart or stop has already cleared the
        // expiration.
        if (::read(m_descriptor, &expirations, sizeof expirations) == sizeof expirations)
            expire();
    });
}

ContinuousClockTimer::~ContinuousClockTimer()
{
    if (m_descriptor >= 0) {
        // Goes first, as it must not watch a closed descriptor.
        delete m_notifier;
        ::close(m_descriptor);
    }
}

void ContinuousClockTimer::start(std::chrono::milliseconds interval)
{
    // Quiets both timers, so an earlier fallback can't fire into the new wait.
    stop();
    m_isActive = true;
    // At least a nanosecond, since zero would disarm instead of firing at once.
    const auto delay = std::max<std::chrono::nanoseconds>(interval, std::chrono::nanoseconds(1));
    if (m_descriptor < 0 || !setDelay(m_descriptor, delay))
        m_fallback.start(interval);
}

void ContinuousClockTimer::stop()
{
    m_isActive = false;
    m_fallback.stop();
    if (m_descriptor >= 0)
        setDelay(m_descriptor, std::chrono::nanoseconds::zero());
}

void ContinuousClockTimer::expire()
{
    if (!m_isActive)
        return;
    // Cleared before the signal, so a slot may call start() again.
    m_isActive = false;
    emit timeout();
}

void ContinuousClockTimers::after(std::chrono::milliseconds interval, QObject* context,
                                  std::function<void()> due)
{
    // A child of the context, so it goes with it and never fires after.
    auto* const timer = new ContinuousClockTimer(context);
    QObject::connect(timer, &ContinuousClockTimer::timeout, context, [timer, due = std::move(due)] {
        // Deferred, since the timer is still emitting.
        timer->deleteLater();
        due();
    });
    timer->start(interval);
}

#include "moc_ContinuousClockTimer.cpp"
