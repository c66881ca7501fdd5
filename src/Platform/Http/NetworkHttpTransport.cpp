/*
 * Checks each request here, then passes it to a transport that the network module makes on first
 * need. A refusal comes back as an already finished future, so callers handle it like any other
 * result. The address is checked first, then the headers, then the token, and the first failure
 * decides the error.
 */
#include "Platform/Http/NetworkHttpTransport.h"

#include "Platform/Core/Result.h"
#include "Platform/Http/HttpDestination.h"

#include <QPromise>
#include <algorithm>

namespace Platform {

namespace {

QFuture<HttpResult> settledAtOnce(const HttpError& error)
{
    QPromise<HttpResult> promise;
    promise.start();
    promise.addResult(failure(error));
    promise.finish();
    return promise.future();
}

} // namespace

NetworkHttpTransport::NetworkHttpTransport(Timers& timers)
    : NetworkHttpTransport(timers, NetworkModule::shared())
{
}

NetworkHttpTransport::NetworkHttpTransport(Timers& timers, NetworkModule::File& module)
    : m_timers(timers), m_module(module)
{
}

NetworkHttpTransport::~NetworkHttpTransport() = default;

QFuture<HttpResult> NetworkHttpTransport::send(HttpRequest request)
{
    if (const auto refused = HttpDestination::refusal(request.url))
        return settledAtOnce(*refused);
    if (!std::all_of(request.headers.begin(), request.headers.end(),
                     [](const HttpHeader& header) { return header.isWellFormed(); }))
        return settledAtOnce(HttpError::of(HttpError::Kind::invalidHeader));
    if (request.cancellation.isCancelled())
        return settledAtOnce(HttpError::of(HttpError::Kind::cancelled));
    // A failed load leaves m_loaded empty, so the next request asks for the module again.
    if (!m_loaded) {
        NetworkModule* module = m_module.get();
        if (!module)
            return settledAtOnce(HttpError::networkFailure(NetworkModule::unavailableText));
        m_loaded = module->transport(m_timers, replyBufferBytes);
    }
    const CancellationToken token = request.cancellation;
    // The hook holds its own copy of the token, so it does not depend on `request`, which ends
    // with this call.
    return m_loaded->send(request, [token](QObject* exchange, std::function<void()> cancel) {
        token.onCancelled(exchange, std::move(cancel));
    });
}

} // namespace Platform
