#include "Platform/QtNetwork/QtHttpTransport.h"

#include "Platform/Async/Timers.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpDestination.h"
#include "Platform/QtNetwork/NetworkErrorText.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPromise>
#include <algorithm>
#include <climits>
#include <vector>

namespace Platform {

// The managers requests go through. After an exchange was broken off, later requests go
// through a fresh manager: on the thread of one that had aborted a reply, the next answers
// were seen read on past their read buffer, as if it had none. A manager set aside goes once
// its last exchange has; the transport's end takes every one, and their replies, at once.
class NetworkManagers {
public:
    NetworkManagers() = default;
    NetworkManagers(const NetworkManagers&) = delete;
    NetworkManagers& operator=(const NetworkManagers&) = delete;
    // The replies' exchanges, ending with their managers, then find none left to count on.
    ~NetworkManagers() { std::exchange(m_all, {}); }

    QNetworkAccessManager& current();
    void started(QNetworkAccessManager& network) { find(network)->exchanges += 1; }
    void brokenOff(QNetworkAccessManager& network);
    void ended(QNetworkAccessManager& network);

private:
    struct Manager {
        std::unique_ptr<QNetworkAccessManager> network;
        int exchanges = 0;
        bool setAside = false;
    };
    std::vector<Manager>::iterator find(QNetworkAccessManager& network);

    std::vector<Manager> m_all;
};

namespace {

// A jar that refuses every cookie, so that no request carries what an earlier answer set.
class RefusingCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

bool carriesCredentials(const HttpRequest& request)
{
    return std::any_of(request.headers.begin(), request.headers.end(),
                       [](const HttpHeader& header) {
                           return header.name.compare("authorization", Qt::CaseInsensitive) == 0 ||
                                  header.name.compare("cookie", Qt::CaseInsensitive) == 0;
                       });
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest built(request.url);
    for (const HttpHeader& header : request.headers)
        built.setRawHeader(header.name, header.value);
    // Qt reads 0 as "no limit"; a limit is never that.
    built.setTransferTimeout(int(std::clamp<qint64>(request.timeLimit.count(), 1, INT_MAX)));
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       request.followRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                               : QNetworkRequest::ManualRedirectPolicy);
    if (!request.serverName.isEmpty()) {
        built.setPeerVerifyName(request.serverName);
        // HTTP/2 names the peer by the address in the URL, not by the "Host" header.
        built.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    return built;
}

// GET and HEAD send no body; every other method sends the request's, even an empty one.
QNetworkReply* started(QNetworkAccessManager& network, const HttpRequest& request)
{
    const QNetworkRequest built = networkRequest(request);
    switch (request.method) {
    case HttpMethod::get:
        return network.get(built);
    case HttpMethod::head:
        return network.head(built);
    case HttpMethod::post:
        return network.post(built, request.body);
    case HttpMethod::put:
        return network.put(built, request.body);
    case HttpMethod::patch:
    case HttpMethod::deleteResource:
        break;
    }
    return network.sendCustomRequest(built, verb(request.method), request.body);
}

// One request on the wire, owned by its reply, so that it goes when the reply goes. It reads
// the body as it arrives, into the response or the request's sink, and never past the body
// limit; what the reply holds unread between two reads stays within its read buffer. It
// settles its promise once, when the reply finishes, telling apart what ended the exchange: the
// token, a redirect it refused, the body limit, the time limit or the deadline, the network, or
// the service's answer.
class HttpExchange final : public QObject {
public:
    HttpExchange(QNetworkReply* reply, const HttpRequest& request,
                 const ModuleHttpTransport::CancelHook& onCancel, Timers& timers,
                 NetworkManagers& managers, qint64& mostHeldUnread)
        : QObject(reply), m_reply(reply), m_origin(request.url), m_current(request.url),
          m_carriesCredentials(carriesCredentials(request)), m_bodyLimit(request.bodyLimit),
          m_sink(request.bodySink), m_readsBody(request.method != HttpMethod::head),
          m_network(*reply->manager()), m_managers(managers), m_mostHeldUnread(mostHeldUnread)
    {
        m_managers.started(m_network);
        m_promise.start();
        connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::checkDeclaredLength);
        connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::readBody);
        connect(reply, &QNetworkReply::finished, this, &HttpExchange::settle);
        if (request.followRedirects)
            connect(reply, &QNetworkReply::redirected, this, &HttpExchange::verifyRedirect);
        onCancel(this, [this] { end(Ending::cancelled); });
        timers.after(request.deadline, this, [this] { end(Ending::deadlinePassed); });
    }

    ~HttpExchange() override { m_managers.ended(m_network); }

    QFuture<HttpResult> future() { return m_promise.future(); }

private:
    enum class Ending {
        byReply,
        cancelled,
        redirectRefused,
        bodyTooLarge,
        deadlinePassed,
        sinkFailed
    };

    void end(Ending ending)
    {
        if (m_reply->isFinished())
            return;
        m_ending = ending;
        m_reply->abort();
    }

    void verifyRedirect(const QUrl& target)
    {
        const QUrl next = m_current.resolved(target);
        if (HttpDestination::refusal(next) || HttpDestination::isDowngrade(m_current, next) ||
            (m_carriesCredentials && !isSameOrigin(m_origin, next)))
            return end(Ending::redirectRefused);
        m_current = next;
        emit m_reply->redirectAllowed();
    }

    void checkDeclaredLength()
    {
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (m_readsBody && declared.isValid() && declared.toLongLong() > m_bodyLimit)
            end(Ending::bodyTooLarge);
    }

    void readBody()
    {
        if (m_ending != Ending::byReply)
            return;
        m_mostHeldUnread = std::max(m_mostHeldUnread, m_reply->bytesAvailable());
        const QByteArray chunk = m_reply->readAll();
        m_bodyRead += chunk.size();
        if (m_bodyRead > m_bodyLimit)
            return end(Ending::bodyTooLarge);
        if (!m_sink) {
            m_body += chunk;
            return;
        }
        if (m_sink->write(chunk) != chunk.size())
            end(Ending::sinkFailed);
    }

    void settle()
    {
        readBody();
        const QNetworkReply::NetworkError error = m_reply->error();
        if (m_ending != Ending::byReply ||
            (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError))
            m_managers.brokenOff(m_network);
        m_promise.addResult(outcome());
        m_promise.finish();
        m_reply->deleteLater();
    }

    HttpResult outcome()
    {
        switch (m_ending) {
        case Ending::cancelled:
            return failure(HttpError::of(HttpError::Kind::cancelled));
        case Ending::redirectRefused:
            return failure(HttpError::of(HttpError::Kind::redirectRefused));
        case Ending::bodyTooLarge:
            return failure(HttpError::of(HttpError::Kind::bodyTooLarge));
        case Ending::deadlinePassed:
            // An answer was coming, too slowly: the network is up, the server is slow.
            return failure(HttpError::of(m_bodyRead > 0 ? HttpError::Kind::tooSlow
                                                        : HttpError::Kind::timedOut));
        case Ending::sinkFailed:
            return failure(HttpError::networkFailure(
                QStringLiteral("não foi possível gravar a resposta recebida")));
        case Ending::byReply:
            break;
        }
        const QNetworkReply::NetworkError error = m_reply->error();
        switch (error) {
        case QNetworkReply::OperationCanceledError: // what Qt's transfer timeout reports
        case QNetworkReply::TimeoutError:
            return failure(HttpError::of(HttpError::Kind::timedOut));
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
            return failure(HttpError::of(HttpError::Kind::redirectRefused));
        default:
            break;
        }
        // Errors up to UnknownNetworkError are the connection's own; the later ones only
        // restate the answer's status, which is the client's to read.
        const bool connectionFailed =
            error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (connectionFailed || !status.isValid())
            return failure(HttpError::networkFailure(
                error == QNetworkReply::NoError ? QStringLiteral("resposta sem status HTTP")
                                                : networkErrorText(error)));
        HttpResponse response;
        response.statusCode = status.toInt();
        for (const auto& [name, value] : m_reply->rawHeaderPairs())
            response.headers.push_back({name, value});
        response.body = std::move(m_body);
        return response;
    }

    QNetworkReply* const m_reply;
    const QUrl m_origin;
    QUrl m_current;
    const bool m_carriesCredentials;
    const qint64 m_bodyLimit;
    QIODevice* const m_sink;
    const bool m_readsBody;
    QNetworkAccessManager& m_network;
    NetworkManagers& m_managers;
    qint64& m_mostHeldUnread;
    qint64 m_bodyRead = 0;
    QByteArray m_body;
    Ending m_ending = Ending::byReply;
    QPromise<HttpResult> m_promise;
};

} // namespace

QNetworkAccessManager& NetworkManagers::current()
{
    if (m_all.empty() || m_all.back().setAside) {
        auto network = std::make_unique<QNetworkAccessManager>();
        // The manager owns the jar. It has no cache either: none is ever set.
        network->setCookieJar(new RefusingCookieJar(network.get()));
        m_all.push_back({std::move(network)});
    }
    return *m_all.back().network;
}

void NetworkManagers::brokenOff(QNetworkAccessManager& network)
{
    if (const auto found = find(network); found != m_all.end())
        found->setAside = true;
}

void NetworkManagers::ended(QNetworkAccessManager& network)
{
    const auto found = find(network);
    if (found == m_all.end() || --found->exchanges > 0 || !found->setAside)
        return;
    // Later: its reply, whose exchange this is, is still going.
    found->network.release()->deleteLater();
    m_all.erase(found);
}

std::vector<NetworkManagers::Manager>::iterator
NetworkManagers::find(QNetworkAccessManager& network)
{
    return std::find_if(m_all.begin(), m_all.end(),
                        [&](const Manager& manager) { return manager.network.get() == &network; });
}

QtHttpTransport::QtHttpTransport(Timers& timers, qint64 replyBufferBytes)
    : m_managers(std::make_unique<NetworkManagers>()), m_timers(timers),
      m_replyBufferBytes(replyBufferBytes)
{
}

QtHttpTransport::~QtHttpTransport() = default;

QFuture<HttpResult> QtHttpTransport::send(const HttpRequest& request, const CancelHook& onCancel)
{
    QNetworkReply* const reply = started(m_managers->current(), request);
    // Set before the event loop turns, when the reply starts reading.
    reply->setReadBufferSize(m_replyBufferBytes);
    return (new HttpExchange(reply, request, onCancel, m_timers, *m_managers, m_mostHeldUnread))
        ->future();
}

} // namespace Platform
