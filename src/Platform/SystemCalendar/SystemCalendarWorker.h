// The desktop's calendar store on a thread of its own, so that the interface never waits on the
// calendar services. The thread runs its own event loop and GLib main context: every object the
// store makes is made there, signals there and is freed there. `run` queues one piece of work
// with the store; pieces run one at a time, in the order asked, and each answer finishes its
// future on the main thread, where callers continue it (a future finished on another thread
// would reach a continuation's context after the main thread may have freed it). The store's
// change notices reach the watchers on the main thread. On closing, what is still queued is
// cancelled and a call the services hold is waited for at most `longestWaitOnClose` (and no
// longer than the quit's shutdown budget lasts); past that the thread is left to end with the
// process. A worker made to start when begun queues its pieces until `begin()`, so that a window
// asks for its calendars while it is made and the store starts once its first frame is painted.
// Made and used on the main thread.
#pragma once

#include "Platform/Async/OwnerThreadAnswers.h"
#include "Platform/SystemCalendar/SystemCalendarStore.h"
#include "Platform/SystemCalendar/SystemCalendarWatchers.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

class QThread;
struct SystemCalendarThreadState;

class SystemCalendarWorker final : public QObject {
public:
    static constexpr std::chrono::milliseconds longestWaitOnClose{1500};
    enum class Start { now, whenBegun };

    // The store makes nothing of the services before its first call, which is on the thread.
    explicit SystemCalendarWorker(std::unique_ptr<SystemCalendarStore> store,
                                  Start start = Start::now, QObject* parent = nullptr);
    ~SystemCalendarWorker() override;
    SystemCalendarWorker(const SystemCalendarWorker&) = delete;
    SystemCalendarWorker& operator=(const SystemCalendarWorker&) = delete;

    // `work(store)` on the thread, after every piece asked before it; its answer on this one.
    // Cancelled when the worker closes first.
    template <class Work> auto run(Work work)
    {
        using Answer = std::invoke_result_t<Work&, SystemCalendarStore&>;
        auto [future, give] = m_answers.expect<Answer>();
        queue([work = std::move(work), give = std::move(give)](SystemCalendarStore& store) mutable {
            give(work(store));
        });
        return future;
    }

    // Calls `changed` in the main thread, while `context` lives, after events the store read
    // were added, changed or removed, by this program or another.
    void whenChanged(QObject* context, std::function<void()> changed);

    // Starts the thread of a worker made to start when begun; nothing once it runs.
    void begin();

private:
    void queue(std::function<void(SystemCalendarStore&)> work);

    std::shared_ptr<SystemCalendarThreadState> m_state;
    std::unique_ptr<QThread> m_thread;
    Platform::OwnerThreadAnswers m_answers;
    SystemCalendarWatchers m_watchers;
};
