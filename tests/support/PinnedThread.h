// Runs work on a thread of its own that may run only on the first processors this one may.
#pragma once

#include <sched.h>

#include <functional>
#include <thread>

namespace TestSupport {

// False, with nothing run, where this thread may run on fewer than `processors`.
inline bool runPinned(int processors, const std::function<void()>& work)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0 || CPU_COUNT(&allowed) < processors)
        return false;
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < processors; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &pinned);
            ++kept;
        }
    }
    bool ran = false;
    std::thread worker([&] {
        if (sched_setaffinity(0, sizeof(pinned), &pinned) != 0)
            return;
        ran = true;
        work();
    });
    worker.join();
    return ran;
}

} // namespace TestSupport
