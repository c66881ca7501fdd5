/*
 * The atomic exchange lets one of several racing callers emit the signal.
 */
#include "Platform/Async/CancellationState.h"

namespace Platform {

void CancellationState::cancel()
{
    if (!m_cancelled.exchange(true, std::memory_order_acq_rel))
        emit cancelled();
}

} // namespace Platform

#include "moc_CancellationState.cpp"
