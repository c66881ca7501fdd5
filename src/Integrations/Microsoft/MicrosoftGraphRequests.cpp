/*
 * Sends authorised Graph requests and sorts their answers into a body, a cancellation or a
 * Microsoft error. `get` and `send` prepare headers and body, then both go through `exchange`,
 * which checks the scope, sets the limit and hands the request to the transport. Its continuation
 * passes the answer to `classifiedReply`, where the scope is checked again before the status
 * counts. The URL helpers are separate, so callers build an address first and pass it in.
 */
#include "Integrations/Microsoft/MicrosoftGraphRequests.h"

#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <algorithm>
#include <chrono>

using Platform::failure;
using Platform::HttpHeader;
using Platform::HttpMethod;
using Platform::JsonValue;
using Platform::Result;

namespace {

using Failure = MicrosoftGraphRequests::Failure;

constexpr std::chrono::milliseconds graphTimeLimit{60000};

// An answer that came too late for its scope is dropped before its status is looked at.
Result<QByteArray, Failure> classifiedReply(const Platform::HttpResult& sent,
                                            const MicrosoftGraphRequests::RequestScope& scope,
                                            bool isWrite)
{
    if (!sent) {
        // A cancelled transfer is kept apart from a failed one, so the user's own cancellation
        // does not show up as a network error.
        if (sent.error().kind == Platform::HttpError::Kind::cancelled)
            return failure(Failure::cancelled());
        return failure(MicrosoftGraphRequests::networkFailure(sent.error().reason()));
    }
    if (!scope.isCurrent())
        return failure(Failure::cancelled());
    const int status = sent->statusCode;
    // Reads accept 200 alone, writes the whole 2xx range: a 204 succeeds for a write, but for a
    // read it falls through to an `http` error with status 204.
    if (status == 200 || (isWrite && status >= 200 && status <= 299))
        return sent->body;
    switch (status) {
    case 401:
        return failure(Failure::of(MicrosoftError::of(MicrosoftError::Kind::unauthorized)));
    case 403:
        // Status 403 covers two cases, so the body decides: a missing permission, which
        // reconnecting can grant, or any other refusal.
        return failure(
            Failure::of(MicrosoftError::of(MicrosoftError::indicatesInsufficientScope(sent->body)
                                               ? MicrosoftError::Kind::insufficientScope
                                               : MicrosoftError::Kind::forbidden)));
    default:
        return failure(Failure::of(MicrosoftError::http(status)));
    }
}

} // namespace

// All conditions present must hold, and cancellation is tested first. A scope with neither
// snapshot stays current until it is cancelled.
bool MicrosoftGraphRequests::RequestScope::isCurrent() const
{
    if (cancellation.isCancelled())
        return false;
    if (accountLifecycle && !LocalAccountLifecycle::isCurrent(*accountLifecycle))
        return false;
    return !connectionLifecycle || connectionLifecycle->isCurrent();
}

// The transport is not owned and must outlive this object and its requests.
MicrosoftGraphRequests::MicrosoftGraphRequests(QString accessToken,
                                               Platform::HttpTransport& transport,
                                               MicrosoftEndpoints endpoints)
    : m_accessToken(std::move(accessToken)), m_transport(&transport),
      m_endpoints(std::move(endpoints))
{
}

Failure MicrosoftGraphRequests::networkFailure(const QString& text)
{
    return Failure::of(MicrosoftError::network(text));
}

// Drops the body of a success and passes a failure on unchanged, cancellation included.
MicrosoftGraphRequests::Reply<void> MicrosoftGraphRequests::withoutBody(Reply<QByteArray> sent)
{
    return sent.then(QtFuture::Launch::Sync,
                     [](const Result<QByteArray, Failure>& answer) -> Result<void, Failure> {
                         if (!answer)
                             return failure(answer.error());
                         return {};
                     });
}

// `path` must begin with a slash, as it is joined directly: "/me" becomes "/v1.0/me".
QUrl MicrosoftGraphRequests::at(const QString& path) const
{
    return OAuthEndpoint::at(m_endpoints.graph, QStringLiteral("/v1.0") + path);
}

// `path` must end with a slash, since none is added before the id.
std::optional<QUrl> MicrosoftGraphRequests::itemURL(const QString& path, const QString& id) const
{
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return std::nullopt;
    QUrl url = at(path);
    // The id is percent-encoded as a whole, so "a/b" becomes "a%2Fb" and stays one segment. Strict
    // mode takes the text as already encoded; the default mode would encode the percent sign
    // again, giving "a%252Fb".
    url.setPath(url.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                QUrl::StrictMode);
    return url;
}

MicrosoftGraphRequests::Reply<QByteArray>
MicrosoftGraphRequests::get(const QUrl& url, const QList<HttpHeader>& headers,
                            const RequestScope& scope) const
{
    QList<HttpHeader> all{{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                          {"Accept", "application/json"}};
    // Header names are matched without regard to case: a given "accept" replaces the value of
    // "Accept" instead of adding a second header. If the caller repeats a name, the last value
    // wins.
    for (const HttpHeader& header : headers) {
        const auto same = std::find_if(all.begin(), all.end(), [&](const HttpHeader& set) {
            return set.name.compare(header.name, Qt::CaseInsensitive) == 0;
        });
        if (same != all.end())
            same->value = header.value;
        else
            all.push_back(header);
    }
    return exchange(HttpMethod::get, url, std::move(all), {}, scope);
}

MicrosoftGraphRequests::Reply<QByteArray>
MicrosoftGraphRequests::send(HttpMethod method, const QUrl& url, const JsonValue& body,
                             const RequestScope& scope) const
{
    // Tested here as well as in `exchange`, so that an outdated call ends as cancelled before its
    // body is encoded, even if that encoding would fail.
    if (!scope.isCurrent())
        return settledAtOnce<QByteArray>(failure(Failure::cancelled()));
    const auto encoded = Platform::writeJson(body);
    if (!encoded)
        return settledAtOnce<QByteArray>(
            failure(networkFailure(QStringLiteral("não foi possível preparar a requisição"))));
    return exchange(method, url,
                    {{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                     {"Content-Type", "application/json"},
                     {"Accept", "application/json"}},
                    encoded.value(), scope);
}

// The single way to the transport for reads and writes. An outdated scope gives a finished future
// and sends nothing.
MicrosoftGraphRequests::Reply<QByteArray>
MicrosoftGraphRequests::exchange(HttpMethod method, const QUrl& url, QList<HttpHeader> headers,
                                 QByteArray body, const RequestScope& scope) const
{
    if (!scope.isCurrent())
        return settledAtOnce<QByteArray>(failure(Failure::cancelled()));
    Platform::HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.timeLimit = graphTimeLimit;
    request.cancellation = scope.cancellation;
    // Every method other than GET counts as a write and so gets the wider range of accepted
    // statuses.
    const bool isWrite = method != HttpMethod::get;
    // The continuation owns a copy of the scope and does not use `this`, so the answer can still
    // be judged after this object is gone.
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync, [scope, isWrite](const Platform::HttpResult& sent) {
            return classifiedReply(sent, scope, isWrite);
        });
}
