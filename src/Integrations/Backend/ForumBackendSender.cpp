/*
 * Sends backend requests as a chain of futures: the URL is built first, then the bearer is
 * obtained, then the transport is called and its answer sorted into a response or an error. The
 * constructor decides once whether the sender is usable and freezes that verdict with the
 * configuration in a shared, immutable state. Refusals made before the network come back as
 * finished futures, so a caller handles them like any other answer.
 */
#include "Integrations/Backend/ForumBackendSender.h"

#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Integrations/Backend/ForumHTTPErrorMapping.h"
#include "Platform/Core/Result.h"

#include "Platform/Http/HttpTransport.h"

#include <QCoreApplication>
#include <QTimer>

using Platform::failure;
using Platform::HttpResponse;
using Platform::HttpResult;
using Platform::Result;
using Kind = ForumRepositoryError::Kind;

namespace {

// Wraps a value already known in a finished future; continuations attached to it with Launch::Sync
// run at once in the calling thread.
template <class T>
QFuture<Result<T, ForumRepositoryError>> settled(Result<T, ForumRepositoryError> value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// No connection, a lost one, a timeout (an answer still coming at the deadline too), an
// unreachable host or a failed lookup is being offline; what the transport refused or cut
// short (an oversized answer among them) is a failure.
ForumRepositoryError transportError(const Platform::HttpError& error)
{
    switch (error.kind) {
    case Platform::HttpError::Kind::timedOut:
    case Platform::HttpError::Kind::tooSlow:
    case Platform::HttpError::Kind::networkFailure:
        return ForumRepositoryError::of(Kind::offline);
    // Every other kind, including one added to the transport later, is reported as a server
    // failure.
    default:
        return ForumRepositoryError::of(Kind::serverFailure);
    }
}

QByteArray bearerHeader(const QString& bearer)
{
    return "Bearer " + bearer.toUtf8();
}

} // namespace

ForumBackendSender::ForumBackendSender(Configuration configuration, qint64 responseByteLimit)
{
    // Loopback http is admitted here whatever the build flag says, because that flag is applied
    // earlier, when the address is resolved. Only the presence of validated's result matters.
    const bool safe = configuration.baseURL && configuration.transport &&
                      configuration.authorizationProvider &&
                      ForumBackendConfiguration::validated(*configuration.baseURL, true);
    // The verdict must be computed before this line, since the move empties the configuration it
    // was read from.
    m_state =
        std::make_shared<const State>(State{std::move(configuration), responseByteLimit, safe});
}

Result<QString, ForumRepositoryError> ForumBackendSender::validatedBearer(const QString& bearer)
{
    // Control characters are looked for before trimming, because trimming would hide one at either
    // end: "abc\n" is refused, while " abc " becomes "abc".
    if (bearer.contains(u'\r') || bearer.contains(u'\n') || bearer.contains(QChar(0)))
        return failure(ForumRepositoryError::of(Kind::signedOut));
    const QString trimmed = bearer.trimmed();
    if (trimmed.isEmpty())
        return failure(ForumRepositoryError::of(Kind::signedOut));
    return trimmed;
}

ForumBackendSender::BearerReply ForumBackendSender::authorizationToken(bool required) const
{
    const AuthorizationProvider& provider = m_state->configuration.authorizationProvider;
    // send cannot reach this branch, as a sender without a provider is not configured; it serves
    // direct calls to authorizationToken.
    if (!provider) {
        if (required)
            return settled<Bearer>(failure(ForumRepositoryError::of(Kind::signedOut)));
        return settled<Bearer>(Bearer());
    }
    return provider().then(QtFuture::Launch::Sync,
                           [required](const Result<Bearer, ForumRepositoryError>& asked)
                               -> Result<Bearer, ForumRepositoryError> {
                               // An error from the provider passes through unchanged even when the
                               // bearer is optional. Optional excuses a missing bearer, not a
                               // failed lookup or a malformed one.
                               if (!asked)
                                   return failure(asked.error());
                               if (!asked.value()) {
                                   if (required)
                                       return failure(ForumRepositoryError::of(Kind::signedOut));
                                   return Bearer();
                               }
                               auto valid = validatedBearer(*asked.value());
                               if (!valid)
                                   return failure(valid.error());
                               return Bearer(valid.value());
                           });
}

std::optional<QUrl>
ForumBackendSender::makeURL(const QStringList& segments,
                            const QList<ForumBackendRequest::QueryItem>& query) const
{
    const std::optional<QUrl>& base = m_state->configuration.baseURL;
    if (!base)
        return std::nullopt;
    // The base path is taken in encoded form because the segments are appended encoded; mixing in
    // decoded text would change any escapes the base already has.
    QString path = base->path(QUrl::FullyEncoded);
    // Trailing slashes go so that each segment can bring its own: base path "/api/" with "v1" and
    // "a/b" gives "/api/v1/a%2Fb".
    while (path.endsWith(u'/'))
        path.chop(1);
    for (const QString& segment : segments) {
        // Percent-encoding leaves dots as they are, so a value of ".." would survive it and point
        // at the parent path. An empty segment would produce a double slash.
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return std::nullopt;
        path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    QUrl url = *base;
    // Strict mode keeps the escapes made above. The default mode takes a percent sign literally
    // and would turn "%2F" into "%252F".
    url.setPath(path, QUrl::StrictMode);
    if (!query.isEmpty()) {
        // Names and values are encoded separately before joining, so a value of "a&b" becomes
        // "a%26b" and cannot start another item.
        QStringList items;
        for (const auto& [name, value] : query)
            items.append(QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' +
                         QString::fromLatin1(QUrl::toPercentEncoding(value)));
        url.setQuery(items.join(u'&'), QUrl::StrictMode);
    }
    if (!url.isValid())
        return std::nullopt;
    return url;
}

ForumBackendSender::Reply ForumBackendSender::send(ForumBackendRequest request) const
{
    using Response = Result<HttpResponse, ForumRepositoryError>;
    // This check and the URL come before the bearer, so a request that cannot be sent never
    // troubles the provider.
    if (!m_state->isConfigured)
        return settled<HttpResponse>(failure(ForumRepositoryError::of(Kind::remoteUnavailable)));
    const std::optional<QUrl> url = makeURL(request.path, request.query);
    if (!url)
        return settled<HttpResponse>(failure(ForumRepositoryError::of(Kind::remoteUnavailable)));

    // `none` is tested first, so an explicitBearer set beside it is ignored. An explicit bearer
    // goes on as given, which is why its caller has to run it through validatedBearer.
    BearerReply bearer;
    if (request.authorization == ForumBackendRequest::Authorization::none)
        bearer = settled<Bearer>(Bearer());
    else if (request.explicitBearer)
        bearer = settled<Bearer>(Bearer(*request.explicitBearer));
    else
        bearer = authorizationToken(request.authorization ==
                                    ForumBackendRequest::Authorization::required);

    // The continuations hold the state and not `this`, so the sender may be destroyed meanwhile.
    // The transport inside is a plain pointer that the state does not own, so it has to outlive
    // the call.
    std::shared_ptr<const State> state = m_state;
    // The continuation itself returns a future, and the unwrap at the end flattens the two levels
    // into one Reply.
    return bearer
        .then(QtFuture::Launch::Sync,
              [state, request = std::move(request),
               url = *url](const Result<Bearer, ForumRepositoryError>& authorized) -> Reply {
                  if (!authorized)
                      return settled<HttpResponse>(failure(authorized.error()));
                  Platform::HttpRequest http;
                  http.method = request.method;
                  http.url = url;
                  http.bodyLimit = state->responseByteLimit;
                  http.deadline = requestDeadline;
                  http.cancellation = request.cancellation;
                  http.headers.push_back({"Accept", "application/json"});
                  if (request.body) {
                      http.headers.push_back({"Content-Type", "application/json"});
                      http.body = *request.body;
                  }
                  // An empty bearer here means an unauthenticated request, and the header is left
                  // out altogether.
                  if (authorized.value())
                      http.headers.push_back({"Authorization", bearerHeader(*authorized.value())});
                  if (request.idempotencyKey)
                      http.headers.push_back({"Idempotency-Key", request.idempotencyKey->toUtf8()});
                  if (request.requestID)
                      http.headers.push_back(
                          {"X-Request-ID",
                           request.requestID->toString(QUuid::WithoutBraces).toLower().toUtf8()});
                  const auto observer = state->configuration.advertisedVersionObserver;
                  return state->configuration.transport->send(std::move(http))
                      .then(QtFuture::Launch::Sync, [observer](const HttpResult& sent) -> Response {
                          if (!sent)
                              return failure(transportError(sent.error()));
                          // The header is read before the status is judged, so an error answer can
                          // still announce a version.
                          if (const auto advertised = sent->header("X-OvVelmo-Latest-Version");
                              advertised && observer) {
                              const QString version = QString::fromUtf8(*advertised);
                              // A zero timer with the application as its context runs the observer
                              // from the application's event loop, not inside this continuation,
                              // and drops the call if the application object is gone by then.
                              QTimer::singleShot(0, QCoreApplication::instance(),
                                                 [observer, version] { observer(version); });
                          }
                          // Any status from 200 to 299 passes, so 204 is a value; 304 goes to the
                          // error mapping together with its body.
                          if (sent->statusCode < 200 || sent->statusCode > 299)
                              return failure(ForumHTTPErrorMapping::mapHTTPError(sent->statusCode,
                                                                                 sent->body));
                          return sent.value();
                      });
              })
        .unwrap();
}
