/*
 * Store access goes through the worker as a queued piece of work, and `resultOf` waits for its
 * answer.
 */
#include "InMemoryDesktopCalendar.h"

#include "FutureResult.h"

InMemoryDesktopCalendar::InMemoryDesktopCalendar()
    : InMemoryDesktopCalendar(std::make_unique<InMemorySystemCalendarStore>())
{
}

// `store` is declared before `worker`, so the reference is taken while `owned` still holds the
// store; the other order would dereference a null pointer.
InMemoryDesktopCalendar::InMemoryDesktopCalendar(std::unique_ptr<InMemorySystemCalendarStore> owned)
    : store(*owned), worker(std::move(owned))
{
}

void InMemoryDesktopCalendar::change(
    const std::function<void(InMemorySystemCalendarStore&)>& change)
{
    resultOf(worker.run([this, &change](SystemCalendarStore&) {
        change(store);
        return true;
    }));
}

std::optional<QString> InMemoryDesktopCalendar::save(SystemCalendarEvent& event)
{
    return resultOf(
        worker.run([&event](SystemCalendarStore& calendar) { return calendar.save(event); }));
}

HeldStoreCall::HeldStoreCall(SystemCalendarWorker& worker)
{
    auto holding = std::make_shared<QSemaphore>();
    // The lambda shares ownership of both semaphores, so it can keep waiting after this object is
    // gone.
    call = worker.run([holding, held = m_held](SystemCalendarStore&) {
        holding->release();
        held->acquire();
        return QThread::currentThread();
    });
    EXPECT_TRUE(holding->tryAcquire(1, TestSupport::patienceMs));
}
