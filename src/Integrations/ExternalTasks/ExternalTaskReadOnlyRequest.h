// Every authorised GET sent to Jira or Asana, and the one path every exchange of the
// broker and the providers takes: sent through the platform's transport with its own
// 60-second limit, then validated before anything is decoded.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/Http/HttpResponse.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class HttpTransport;
} // namespace Platform

namespace ExternalTaskReadOnlyRequest {

using Response = Platform::Result<Platform::HttpResponse, ExternalTaskError>;

inline constexpr std::chrono::milliseconds timeLimit{60000};
inline constexpr qsizetype longestToken = 16384;

// An https address (http only to this machine's loopback, where the tests' servers are)
// without user, password or fragment, and a trimmed token of 1 to 16,384 bytes without a
// line break: "Accept" JSON and the bearer token, nothing else.
Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> get(const QUrl& url,
                                                                        const QString& accessToken);
// Sends and validates; an answer past 8 MiB is `responseTooLarge`, one that never came the
// transport's error (its cancellation included).
QFuture<Response> send(Platform::HttpTransport& transport, Platform::HttpRequest request,
                       const Platform::Clock& clock);
// The same for a request that may have been refused while it was built.
QFuture<Response> send(Platform::HttpTransport& transport,
                       Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> request,
                       const Platform::Clock& clock);

} // namespace ExternalTaskReadOnlyRequest
