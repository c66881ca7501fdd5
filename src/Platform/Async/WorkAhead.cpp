#include "Platform/Async/WorkAhead.h"

#include <atomic>

namespace Platform {

namespace {

std::atomic<int> unjoinedWorkers{0};

} // namespace

WorkAhead::WorkAhead(std::function<bool()> work)
    : m_thread([this, work = std::move(work)] {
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

} // namespace Platform
