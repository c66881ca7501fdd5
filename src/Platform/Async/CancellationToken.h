// How a long operation learns that its result is no longer wanted. A token is a cheap copy of
// what its CancellationSource decided: a flag that any thread may poll, and a callback
// delivered on the thread of a context object. Every long operation takes one.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace Platform {

class CancellationState;

class CancellationToken {
public:
    // A token that is never cancelled, for callers that have nothing to cancel.
    CancellationToken() = default;

    bool isCancelled() const;

    // Calls `handler` once on `context`'s thread when the source cancels, or soon (queued) when
    // it already has. Nothing is called once `context` is destroyed; a token that can never be
    // cancelled never calls it.
    QMetaObject::Connection onCancelled(QObject* context, std::function<void()> handler) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state);
    std::shared_ptr<CancellationState> m_state;
};

} // namespace Platform
