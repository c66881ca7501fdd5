/*
 * Builds bearer-authorised GET requests and sends requests under fixed limits. `get` refuses a bad
 * token or address before any request exists; the second `send` passes that refusal on as a ready
 * future, so callers can chain the two without a check between. The first `send` does the exchange
 * and validates the answer before handing it on.
 */
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyRequest.h"

#include "Integrations/ExternalTasks/ExternalTaskHttpValidation.h"
#include "Integrations/ExternalTasks/ExternalTaskSecureScheme.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

using Platform::failure;

namespace ExternalTaskReadOnlyRequest {

Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> get(const QUrl& url,
                                                                        const QString& accessToken)
{
    const auto invalid =
        failure(ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::invalidRequest));
    // Trimming comes first, so the length and line-break tests apply to exactly what is sent. A
    // line break left in the token would end the header line early. The limit counts UTF-8 bytes,
    // not characters.
    const QString token = ExternalTaskText::trimmed(accessToken);
    if (token.isEmpty() || token.toUtf8().size() > longestToken ||
        token.contains(QLatin1Char('\r')) || token.contains(QLatin1Char('\n')))
        return invalid;
    if (!url.isValid() || !url.userName().isEmpty() || !url.password().isEmpty() ||
        url.hasFragment())
        return invalid;
    if (!ExternalTaskSecureScheme::carriesTokens(url))
        return invalid;
    Platform::HttpRequest request;
    request.url = url;
    request.timeLimit = timeLimit;
    request.headers = {{"Accept", "application/json"},
                       {"Authorization", "Bearer " + token.toUtf8()}};
    return request;
}

QFuture<Response> send(Platform::HttpTransport& transport, Platform::HttpRequest request,
                       const Platform::Clock& clock)
{
    // Both limits are set here whatever the request carried, so a request not built by `get` gets
    // the same ones.
    request.timeLimit = timeLimit;
    request.bodyLimit = ExternalTaskHttpValidation::bodyLimit;
    // The continuation holds the clock by reference, so the clock must live until the answer
    // arrives. It is read only then, so validation works from the arrival time and not the sending
    // time.
    return transport.send(std::move(request))
        .then(QtFuture::Launch::Sync, [&clock](const Platform::HttpResult& sent) -> Response {
            if (!sent) {
                // An oversized body gets its own transport error; other failures keep the
                // transport's error unchanged.
                if (sent.error().kind == Platform::HttpError::Kind::bodyTooLarge)
                    return failure(ExternalTaskError(ExternalTaskTransportError::of(
                        ExternalTaskTransportError::Kind::responseTooLarge)));
                return failure(ExternalTaskError(sent.error()));
            }
            if (auto refused = ExternalTaskHttpValidation::validate(sent.value(), clock.now()))
                return failure(ExternalTaskError(std::move(*refused)));
            return sent.value();
        });
}

QFuture<Response> send(Platform::HttpTransport& transport,
                       Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> request,
                       const Platform::Clock& clock)
{
    if (!request)
        return QtFuture::makeReadyFuture(Response(failure(ExternalTaskError(request.error()))));
    // The unwrapped value is a plain `HttpRequest`, which selects the overload above rather than
    // this one again.
    return send(transport, std::move(request.value()), clock);
}

} // namespace ExternalTaskReadOnlyRequest
