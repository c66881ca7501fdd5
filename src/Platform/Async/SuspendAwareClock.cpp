/*
 * Turns a kernel timer on the boot-time clock into a future. Each sleep arms its own descriptor
 * and hands it to an object that waits on the thread's event loop; expiry or cancellation,
 * whichever comes first, settles the future and deletes the object.
 */
#include "Platform/Async/SuspendAwareClock.h"

#include <QPromise>
#include <QSocketNotifier>
#include <algorithm>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace Platform {

namespace {

// One sleep: a timerfd armed once, read when it fires; the object goes with its sleep.
class BootTimeSleep final : public QObject {
public:
    BootTimeSleep(int descriptor, const CancellationToken& cancellation)
        : m_descriptor(descriptor), m_notifier(descriptor, QSocketNotifier::Read, this)
    {
        m_promise.start();
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            quint64 expirations = 0;
            [[maybe_unused]] const auto read =
                ::read(m_descriptor, &expirations, sizeof expirations);
            end(true);
        });
        cancellation.onCancelled(this, [this] { end(false); });
    }
    ~BootTimeSleep() override { ::close(m_descriptor); }

    QFuture<bool> future() { return m_promise.future(); }

private:
    // Expiry and cancellation both land here, and the flag lets only the first settle the promise,
    // which can be finished once.
    void end(bool slept)
    {
        if (m_ended)
            return;
        m_ended = true;
        // The destructor closes the descriptor before the notifier member is destroyed, so
        // watching has to stop first.
        m_notifier.setEnabled(false);
        m_promise.addResult(slept);
        m_promise.finish();
        deleteLater();
    }

    const int m_descriptor;
    QSocketNotifier m_notifier;
    QPromise<bool> m_promise;
    bool m_ended = false;
};

// A future that is finished already, for sleeps that never start.
QFuture<bool> settled(bool value)
{
    QPromise<bool> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

class BootTimeClock final : public SuspendAwareClock {
public:
    std::chrono::nanoseconds elapsed() const override
    {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    QFuture<bool> sleep(std::chrono::milliseconds duration, CancellationToken cancellation) override
    {
        if (cancellation.isCancelled())
            return settled(false);
        const int descriptor = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        // A refused timer gives false too, so false alone does not prove a cancellation.
        if (descriptor < 0)
            return settled(false);
        // A zero value would disarm the timer: the shortest sleep is one nanosecond.
        const auto wait = std::max<std::chrono::nanoseconds>(duration, std::chrono::nanoseconds(1));
        // The interval stays zero, so the timer fires once. A wait of 2500 ms becomes 2 s and
        // 500000000 ns, as the nanosecond field must stay below a full second.
        itimerspec spec{};
        spec.it_value.tv_sec =
            time_t(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
        spec.it_value.tv_nsec = long((wait % std::chrono::seconds(1)).count());
        if (timerfd_settime(descriptor, 0, &spec, nullptr) != 0) {
            ::close(descriptor);
            return settled(false);
        }
        // The sleep has no parent: it owns the descriptor from here and frees itself once settled.
        return (new BootTimeSleep(descriptor, cancellation))->future();
    }
};

} // namespace

SuspendAwareClock& SuspendAwareClock::system()
{
    static BootTimeClock clock;
    return clock;
}

} // namespace Platform
