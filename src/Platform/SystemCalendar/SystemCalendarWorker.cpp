#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include "Platform/Async/ShutdownBudget.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <utility>

// What the worker and its thread share; the thread keeps it while it runs, so a thread left
// running at close still finds its store.
struct SystemCalendarThreadState {
    std::unique_ptr<SystemCalendarStore> store;
    // Where the pieces are queued: an object of the thread.
    std::unique_ptr<QObject> host = std::make_unique<QObject>();
    std::atomic_bool isClosing = false;
    // Notices go to the worker while it lives.
    QMutex ownerMutex;
    SystemCalendarWorker* owner = nullptr;

    template <class Call> void tellOwner(Call call)
    {
        const QMutexLocker lock(&ownerMutex);
        if (owner)
            QMetaObject::invokeMethod(
                owner, [owner = owner, call] { call(*owner); }, Qt::QueuedConnection);
    }
};

namespace {

class CalendarThread final : public QThread {
public:
    explicit CalendarThread(std::shared_ptr<SystemCalendarThreadState> state)
        : m_state(std::move(state))
    {
        setObjectName(QStringLiteral("app.ovvelmo.system-calendar"));
    }

protected:
    void run() override
    {
        exec();
        // What the store made on this thread's main context is freed on it.
        m_state->host.reset();
        m_state->store.reset();
    }

private:
    std::shared_ptr<SystemCalendarThreadState> m_state;
};

} // namespace

SystemCalendarWorker::SystemCalendarWorker(std::unique_ptr<SystemCalendarStore> store, Start start,
                                           QObject* parent)
    : QObject(parent), m_state(std::make_shared<SystemCalendarThreadState>())
{
    m_state->store = std::move(store);
    m_state->owner = this;
    SystemCalendarThreadState* state = m_state.get();
    m_state->store->setChangeListener([state] {
        state->tellOwner([](SystemCalendarWorker& owner) { owner.m_watchers.tell(); });
    });
    m_thread = std::make_unique<CalendarThread>(m_state);
    m_state->host->moveToThread(m_thread.get());
    if (start == Start::now)
        begin();
}

SystemCalendarWorker::~SystemCalendarWorker()
{
    {
        const QMutexLocker lock(&m_state->ownerMutex);
        m_state->owner = nullptr;
    }
    m_state->isClosing = true;
    m_thread->quit();
    m_answers.close();
    if (!Platform::ShutdownBudget::wait(longestWaitOnClose, [this](QDeadlineTimer deadline) {
            return m_thread->wait(deadline);
        }))
        (void)m_thread.release();
}

void SystemCalendarWorker::begin()
{
    // What was queued meanwhile waits in the thread's events, which its loop then runs in order.
    if (!m_thread->isRunning() && !m_thread->isFinished())
        m_thread->start();
}

void SystemCalendarWorker::whenChanged(QObject* context, std::function<void()> changed)
{
    m_watchers.add(context, std::move(changed));
}

void SystemCalendarWorker::queue(std::function<void(SystemCalendarStore&)> work)
{
    SystemCalendarThreadState* state = m_state.get();
    QMetaObject::invokeMethod(
        m_state->host.get(),
        [state, work = std::move(work)] {
            if (state->isClosing)
                return;
            work(*state->store);
        },
        Qt::QueuedConnection);
}
