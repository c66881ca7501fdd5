// The one request routine of the backend client. It refuses to touch the network unless the
// base address is https (or plain http to this machine), a transport and a bearer provider
// exist; sends every request through the process's HTTP transport with JSON headers, the
// bearer, the idempotency key and the request id; bounds the declared and the read length of
// every answer to the response limit before anything is decoded, and every exchange to its
// deadline; hands an advertised release version to its observer whatever the status; and maps
// every failure to one ForumRepositoryError. It keeps nothing between requests, so several may be
// in flight; a request it started finishes even if the sender goes first.
#pragma once

#include "Integrations/Backend/ForumBackendRequest.h"
#include "Integrations/Backend/ForumRepositoryError.h"

#include "Platform/Http/HttpResponse.h"

#include <QFuture>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class ForumBackendSender {
public:
    // Every client the system builds bounds answers to 4 MiB.
    static constexpr qint64 defaultResponseByteLimit = 4'194'304;
    // The whole exchange, however steadily a slow answer trickles in: past it the request ends
    // as timed out (offline), as one that stalls for the transport's 30 s does.
    static constexpr std::chrono::seconds requestDeadline{30};

    using Bearer = std::optional<QString>;
    using BearerReply = QFuture<Platform::Result<Bearer, ForumRepositoryError>>;
    // The source of the current bearer; it may answer none, or fail with the error to report.
    using AuthorizationProvider = std::function<BearerReply()>;
    using Reply = QFuture<Platform::Result<Platform::HttpResponse, ForumRepositoryError>>;

    struct Configuration {
        std::optional<QUrl> baseURL;
        Platform::HttpTransport* transport = nullptr;
        AuthorizationProvider authorizationProvider;
        // Receives the text of "X-OvVelmo-Latest-Version" exactly as received, on a later turn
        // of the event loop; the update service in the app.
        std::function<void(const QString&)> advertisedVersionObserver;
    };

    explicit ForumBackendSender(Configuration configuration,
                                qint64 responseByteLimit = defaultResponseByteLimit);

    bool isConfigured() const { return m_state->isConfigured; }
    const std::optional<QUrl>& baseURL() const { return m_state->configuration.baseURL; }

    // Only a 2xx answer is a value; everything else is the error its mapping names.
    Reply send(ForumBackendRequest request) const;
    // The provider's bearer, validated; none when there is none and it is not required.
    BearerReply authorizationToken(bool required) const;

    // A bearer with a carriage return or a line feed anywhere, or blank once trimmed, is
    // refused as signed out (so is a NUL, which no header may carry); else the trimmed text.
    static Platform::Result<QString, ForumRepositoryError> validatedBearer(const QString& bearer);
    // The base address with each segment appended and the query in its order; none when a
    // segment is "." or "..", or no base address exists.
    std::optional<QUrl> makeURL(const QStringList& segments,
                                const QList<ForumBackendRequest::QueryItem>& query) const;

private:
    struct State {
        Configuration configuration;
        qint64 responseByteLimit;
        bool isConfigured;
    };

    std::shared_ptr<const State> m_state;
};
