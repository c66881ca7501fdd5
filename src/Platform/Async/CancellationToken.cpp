/*
 * Reads the shared state and turns its signal into a handler call that happens at most once; a
 * default token has no state and answers false.
 */
#include "Platform/Async/CancellationToken.h"

#include "Platform/Async/CancellationState.h"

#include <atomic>

namespace Platform {

CancellationToken::CancellationToken(std::shared_ptr<CancellationState> state)
    : m_state(std::move(state))
{
}

bool CancellationToken::isCancelled() const
{
    return m_state && m_state->isCancelled();
}

QMetaObject::Connection CancellationToken::onCancelled(QObject* context,
                                                       std::function<void()> handler) const
{
    if (!m_state)
        return {};
    // The signal and the check below can both fire when the source cancels in between.
    auto called = std::make_shared<std::atomic<bool>>(false);
    // Copied into both paths below; the shared flag makes the copies count as one.
    auto once = [called, handler = std::move(handler)] {
        if (!called->exchange(true))
            handler();
    };
    // Connected before the check: the other order would miss a cancel falling between them.
    const auto connection =
        QObject::connect(m_state.get(), &CancellationState::cancelled, context, once);
    if (m_state->isCancelled())
        QMetaObject::invokeMethod(context, once, Qt::QueuedConnection);
    return connection;
}

} // namespace Platform
