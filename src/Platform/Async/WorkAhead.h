// Work begun on a thread of its own before its result is needed, so that it runs beside the
// interface thread's; `wait()`, where the result is first needed, joins the thread. The
// destructor joins it too, so the work never outlives its owner on any path. Work that fails
// or throws leaves `wait()` false: the caller then does it itself, as it would without a worker.
#pragma once

#include <functional>
#include <thread>

namespace Platform {

class WorkAhead {
public:
    // When the result is needed. A worker begun for `later` runs at a lower priority than its
    // owner and than the workers begun for `soon`: where fewer processors than ready threads are
    // free, it gives way to the work whose result is needed sooner.
    enum class Urgency { soon, later };

    explicit WorkAhead(std::function<bool()> work, Urgency urgency = Urgency::soon);
    ~WorkAhead();
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Joins the worker (the first call waits, the later ones answer at once); whether the work
    // succeeded. Called from the owner's thread, or from another worker the owner joins before
    // this one goes.
    bool wait();

    // Workers of this process begun and not yet joined: after an owner goes, a check that it
    // waited for its own. The process's thread list cannot tell, as a joined thread stays in it
    // for a moment while the kernel reaps it, and other libraries start threads of their own.
    static int unjoined();

    // The processors the calling thread may run on (its affinity, which the threads it starts
    // inherit), at least one.
    static int processorsToRunOn();

private:
    // Before the thread, which may write it as soon as it starts.
    bool m_succeeded = false;
    std::thread m_thread;
};

} // namespace Platform
