/*
 * Each method passes through to the shared state, so a cancel on one copy shows in all copies and
 * tokens.
 */
#include "Platform/Async/CancellationSource.h"

#include "Platform/Async/CancellationState.h"

namespace Platform {

CancellationSource::CancellationSource() : m_state(std::make_shared<CancellationState>()) {}

CancellationToken CancellationSource::token() const
{
    return CancellationToken(m_state);
}

bool CancellationSource::isCancelled() const
{
    return m_state->isCancelled();
}

// Const because it changes the shared state, not the pointer.
void CancellationSource::cancel() const
{
    m_state->cancel();
}

} // namespace Platform
