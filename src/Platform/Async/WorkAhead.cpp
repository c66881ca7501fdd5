#include "Platform/Async/WorkAhead.h"

namespace Platform {

WorkAhead::WorkAhead(std::function<bool()> work)
    : m_thread([this, work = std::move(work)] {
          try {
              m_succeeded = work();
          } catch (...) {
              m_succeeded = false;
          }
      })
{
}

WorkAhead::~WorkAhead()
{
    wait();
}

bool WorkAhead::wait()
{
    // The join orders the worker's write of the outcome before this read.
    if (m_thread.joinable())
        m_thread.join();
    return m_succeeded;
}

} // namespace Platform
