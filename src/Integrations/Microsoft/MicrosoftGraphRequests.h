// The authorised requests of one Microsoft Graph account, which the Outlook mail client and the
// calendar client send theirs through. A plain value made per use from a token the account
// services handed out; it keeps nothing between calls, never refreshes the token and never
// retries.
//
// Each request carries the bearer token and a 60-second limit. Before it and after the answer
// the caller's scope is checked: a cancellation or a local-account or connection snapshot no
// longer current ends the call as cancelled, never as a Microsoft error, so stale data never
// reaches the caller. Results arrive on the transport's thread.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Http/HttpHeader.h"
#include "Platform/Http/HttpMethod.h"

#include <QFuture>
#include <QPromise>
#include <QUrl>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
class JsonValue;
} // namespace Platform

class MicrosoftGraphRequests {
public:
    using Failure = ServiceFailure<MicrosoftError>;
    template <class T> using Reply = QFuture<Platform::Result<T, Failure>>;

    // What a call stays valid within; a snapshot left out is not checked.
    struct RequestScope {
        Platform::CancellationToken cancellation;
        std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle;
        std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle;

        // Main thread only: the snapshots' registries live there.
        bool isCurrent() const;
    };

    // Graph's v1.0 root lies under `endpoints.graph`.
    MicrosoftGraphRequests(QString accessToken, Platform::HttpTransport& transport,
                           MicrosoftEndpoints endpoints = {});

    // Graph's v1.0 root followed by `path`.
    QUrl at(const QString& path) const;
    // `path` followed by `id` as one encoded path segment; none for an id that is empty, "."
    // or "..", which would name another resource.
    std::optional<QUrl> itemURL(const QString& path, const QString& id) const;

    // A read: the body of a 200 answer. `headers` replace same-named defaults.
    Reply<QByteArray> get(const QUrl& url, const QList<Platform::HttpHeader>& headers,
                          const RequestScope& scope) const;
    // A write with a JSON body: the body of any 2xx answer.
    Reply<QByteArray> send(Platform::HttpMethod method, const QUrl& url,
                           const Platform::JsonValue& body, const RequestScope& scope) const;

    static Failure networkFailure(const QString& text);
    // A write's answer carries nothing the caller needs.
    static Reply<void> withoutBody(Reply<QByteArray> sent);
    template <class T> static Reply<T> settledAtOnce(Platform::Result<T, Failure> result)
    {
        QPromise<Platform::Result<T, Failure>> promise;
        promise.start();
        promise.addResult(std::move(result));
        promise.finish();
        return promise.future();
    }

private:
    Reply<QByteArray> exchange(Platform::HttpMethod method, const QUrl& url,
                               QList<Platform::HttpHeader> headers, QByteArray body,
                               const RequestScope& scope) const;

    QString m_accessToken;
    Platform::HttpTransport* m_transport;
    MicrosoftEndpoints m_endpoints;
};
