/*
 * Waits on a loopback port for the browser to come back from a sign-in page. Each connection
 * collects its request in its own buffer until the head is complete; the request is then answered
 * with a small page and, if it is the awaited redirect, ends the session. A filled m_promise means
 * a session is waiting: settle empties it, so the first outcome counts and later ones do nothing.
 * The port is known only after listen, so that comes before redirectUri.
 */
#include "Platform/QtNetwork/TcpLoopbackWebAuth.h"

#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>

namespace Platform {

namespace {

// A browser's request line and headers are far below this; anything longer is not one.
constexpr qsizetype requestHeadLimit = 16 * 1024;

// Both strings enter the markup unescaped, so they must stay fixed texts and never come from the
// request.
QByteArray page(const QString& heading, const QString& text)
{
    return QStringLiteral("<!doctype html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                          "<title>Orv-Velmo</title></head>"
                          "<body style=\"font-family:sans-serif;margin:3em;color:#1d1d1f\">"
                          "<h1 style=\"font-size:1.4em\">%1</h1><p>%2</p></body></html>")
        .arg(heading, text)
        .toUtf8();
}

void answer(QTcpSocket& socket, int status, const QByteArray& reason, const QByteArray& body)
{
    // Content-Length counts the UTF-8 bytes of the body, where an accented letter takes two, not
    // its characters.
    socket.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                 "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                 "Referrer-Policy: no-referrer\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // The answer outlives the session, which ends as soon as the redirect came in: the socket
    // leaves the server's ownership and goes once its bytes are out.
    socket.setParent(nullptr);
    // Closes only after the pending bytes are written; the disconnected signal then triggers the
    // deleteLater connected in accept, which frees the socket now that it has no parent.
    socket.disconnectFromHost();
}

} // namespace

TcpLoopbackWebAuth::TcpLoopbackWebAuth(QString callbackPath)
    : m_callbackPath(std::move(callbackPath))
{
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this,
            [this] { settle(failure(WebAuthError{WebAuthError::Kind::timedOut})); });
    connect(&m_server, &QTcpServer::newConnection, this, &TcpLoopbackWebAuth::accept);
}

TcpLoopbackWebAuth::~TcpLoopbackWebAuth()
{
    // Gives a future still being waited on a cancelled result before the promise is destroyed.
    cancel();
}

bool TcpLoopbackWebAuth::listen()
{
    // Port 0 lets the system choose a free one. A repeated call while listening keeps the port, so
    // an address already taken from redirectUri stays valid.
    return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl TcpLoopbackWebAuth::redirectUri() const
{
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(m_callbackPath));
}

QFuture<WebAuthResult> TcpLoopbackWebAuth::start(const QUrl& authorizationUrl,
                                                 const QString& expectedState,
                                                 WebAuthBrowser& browser,
                                                 std::chrono::milliseconds timeLimit)
{
    // Ends a session still waiting. With none, it leaves the server open on the port that
    // authorizationUrl may already name.
    cancel();
    m_promise.emplace();
    m_promise->start();
    // Taken before anything can settle, since settle empties m_promise and may run before this
    // method returns.
    QFuture<WebAuthResult> future = m_promise->future();
    m_expectedState = expectedState;
    if (!listen()) {
        settle(failure(WebAuthError{WebAuthError::Kind::couldNotListen}));
        return future;
    }
    // Runs before the page is opened, so that a settle after a failed open also stops it.
    m_timeLimit.start(timeLimit);
    if (!browser.open(authorizationUrl))
        settle(failure(WebAuthError{WebAuthError::Kind::couldNotOpenPage}));
    return future;
}

void TcpLoopbackWebAuth::cancel()
{
    settle(failure(WebAuthError{WebAuthError::Kind::cancelled}));
}

void TcpLoopbackWebAuth::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        // The buffer lives as long as this connection, since a request may arrive in several
        // pieces. With this object as the context, a socket that outlives it no longer calls into
        // it.
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, buffer] { readFrom(*socket, *buffer); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TcpLoopbackWebAuth::readFrom(QTcpSocket& socket, QByteArray& buffer)
{
    buffer += socket.readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // The limit is checked only while the blank line is missing: 16384 bytes without one still
        // wait for more, 16385 drop the connection.
        if (buffer.size() > requestHeadLimit)
            socket.abort();
        return;
    }
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    buffer.clear();
    // When there is no callback, callbackFor has already answered the socket.
    const std::optional<QUrl> callback = callbackFor(requestLine, socket);
    if (!callback)
        return;
    const QUrlQuery query(*callback);
    // A redirect with another state is not this sign-in's: it is refused and the wait goes on.
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_expectedState)
        return answer(socket, 400, "Bad Request",
                      page(QStringLiteral("Não foi possível concluir a conexão"),
                           QStringLiteral("Feche esta janela e tente de novo no Orv-Velmo.")));
    const QString providerError = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    if (!providerError.isEmpty()) {
        answer(socket, 200, "OK",
               page(QStringLiteral("Acesso recusado no navegador"),
                    QStringLiteral("O Orv-Velmo não recebeu acesso à conta. Feche esta janela; "
                                   "para conectar, tente de novo no Orv-Velmo.")));
        return settle(failure(WebAuthError{WebAuthError::Kind::refused, providerError}));
    }
    // Answered before settling: finishing the promise may lead the owner to destroy this object,
    // and the server would take its remaining sockets with it.
    answer(socket, 200, "OK",
           page(QStringLiteral("Conexão recebida"),
                QStringLiteral("Você já pode fechar esta janela e voltar ao Orv-Velmo.")));
    settle(*callback);
}

std::optional<QUrl> TcpLoopbackWebAuth::callbackFor(const QByteArray& requestLine,
                                                    QTcpSocket& socket) const
{
    // "GET /cb?state=7 HTTP/1.1" gives three parts, the target "/cb?state=7" and the path "/cb".
    // For a line with no second part, value(1) gives an empty target instead of failing.
    const QList<QByteArray> parts = requestLine.split(' ');
    const QByteArray target = parts.value(1);
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    if (parts.size() != 3 || parts[0] != "GET" || !m_promise || path != m_callbackPath.toUtf8()) {
        answer(socket, 404, "Not Found", page(QStringLiteral("Não encontrado"), QString()));
        return std::nullopt;
    }
    // Without its path, redirectUri leaves the scheme, host and port, to which the target adds
    // path and query. The server is still listening here, as a waiting m_promise was checked
    // above. Strict mode makes a malformed target invalid instead of repairing it.
    const QUrl callback(redirectUri().toString(QUrl::RemovePath) + QString::fromLatin1(target),
                        QUrl::StrictMode);
    if (!callback.isValid()) {
        answer(socket, 400, "Bad Request", page(QStringLiteral("Endereço inválido"), QString()));
        return std::nullopt;
    }
    return callback;
}

void TcpLoopbackWebAuth::settle(const WebAuthResult& result)
{
    if (!m_promise)
        return;
    m_timeLimit.stop();
    m_server.close();
    // Moved out and emptied before finishing, because a continuation may run inside finish and
    // start a new session or destroy this object; no member is touched after that.
    auto promise = std::move(*m_promise);
    m_promise.reset();
    promise.addResult(result);
    promise.finish();
}

} // namespace Platform
