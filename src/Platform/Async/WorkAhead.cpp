#include "Platform/Async/WorkAhead.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace Platform {

namespace {

std::atomic<int> unjoinedWorkers{0};

// How far below its owner a worker needed later runs: at this distance the scheduler gives it
// about a tenth of a processor it shares with a thread of the owner's priority.
constexpr int neededLaterNiceness = 10;

// Lowers the calling thread alone (on Linux the nice value is a thread's); a priority is only
// a hint, so a refusal leaves the work running as it was.
void lowerThisThread()
{
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        setpriority(PRIO_PROCESS, 0, current + neededLaterNiceness);
}

} // namespace

WorkAhead::WorkAhead(std::function<bool()> work, Urgency urgency)
    : m_thread([this, work = std::move(work), later = urgency == Urgency::later] {
          if (later)
              lowerThisThread();
          try {
              m_succeeded = work();
          } catch (...) {
              m_succeeded = false;
          }
      })
{
    ++unjoinedWorkers;
}

WorkAhead::~WorkAhead()
{
    wait();
}

bool WorkAhead::wait()
{
    // The join orders the worker's write of the outcome before this read.
    if (m_thread.joinable()) {
        m_thread.join();
        --unjoinedWorkers;
    }
    return m_succeeded;
}

int WorkAhead::unjoined()
{
    return unjoinedWorkers;
}

int WorkAhead::processorsToRunOn()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return int(std::max(std::thread::hardware_concurrency(), 1U));
    return std::max(CPU_COUNT(&allowed), 1);
}

} // namespace Platform
