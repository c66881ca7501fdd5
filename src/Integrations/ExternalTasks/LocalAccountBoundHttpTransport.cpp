/*
 * Wraps another transport and tests the account snapshot and the request's cancellation twice,
 * before the request is handed on and again when its result arrives. Both tests give the same
 * `cancelled` failure, so the caller handles one case.
 */
#include "Integrations/ExternalTasks/LocalAccountBoundHttpTransport.h"

#include "Platform/Core/Result.h"

namespace {

Platform::HttpResult cancelledExchange()
{
    return Platform::failure(Platform::HttpError::of(Platform::HttpError::Kind::cancelled));
}

} // namespace

LocalAccountBoundHttpTransport::LocalAccountBoundHttpTransport(
    Platform::HttpTransport& base, LocalAccountLifecycle::Snapshot localAccountSnapshot)
    : m_base(base), m_snapshot(localAccountSnapshot)
{
}

QFuture<Platform::HttpResult> LocalAccountBoundHttpTransport::send(Platform::HttpRequest request)
{
    if (!LocalAccountLifecycle::isCurrent(m_snapshot) || request.cancellation.isCancelled())
        return QtFuture::makeReadyFuture(cancelledExchange());
    // The continuation captures these copies and not `this`, so it may run after this transport is
    // gone. The cancellation must be copied before the request is moved into `send`.
    const auto snapshot = m_snapshot;
    const auto cancellation = request.cancellation;
    return m_base.send(std::move(request))
        .then(QtFuture::Launch::Sync,
              [snapshot, cancellation](const Platform::HttpResult& sent) -> Platform::HttpResult {
                  if (!LocalAccountLifecycle::isCurrent(snapshot) || cancellation.isCancelled())
                      return cancelledExchange();
                  return sent;
              });
}
