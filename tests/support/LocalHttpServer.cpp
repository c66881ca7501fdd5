/*
 * Accepts connections on the loopback address, gathers bytes per connection until a request is
 * whole, records it and picks a reply by route, responder or default. The reply is then written at
 * once, trickled by timers, or put aside in `m_held` until `release`. All of this runs from socket
 * signals and timer callbacks, so the thread's event loop must turn for a request to move on.
 */
#include "LocalHttpServer.h"

#include "TestWait.h"

#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace TestSupport {

namespace {

// An empty method makes a key such as " /a", which stands for any method on that path.
QByteArray routeKey(const QByteArray& method, const QByteArray& path)
{
    return method + ' ' + path;
}

// The request whose head (up to the blank line) is `head`; its body is read afterwards.
RecordedRequest parsedHead(const QByteArray& head)
{
    // Splitting at the line feed leaves a carriage return on each line, which `trimmed` removes.
    // `value` gives an empty array for a missing part, so a short request line is not read out of
    // range.
    const QList<QByteArray> lines = head.split('\n');
    RecordedRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // For "/a?b=1" the mark is at 2, giving path "/a" and query "b=1".
    const qsizetype question = request.target.indexOf('?');
    request.path = question < 0 ? request.target : request.target.left(question);
    request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

LocalHttpServer::LocalHttpServer(quint16 port)
{
    m_server.listen(QHostAddress::LocalHost, port);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

QUrl LocalHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LocalHttpServer::reply(int status, const QByteArray& body)
{
    reply(ScriptedReply{status, body});
}

void LocalHttpServer::reply(ScriptedReply reply)
{
    m_reply = std::move(reply);
}

void LocalHttpServer::replyTo(const QByteArray& path, int status, const QByteArray& body)
{
    replyTo({}, path, ScriptedReply{status, body});
}

void LocalHttpServer::replyTo(const QByteArray& method, const QByteArray& path, ScriptedReply reply)
{
    m_routes.insert(routeKey(method, path), std::move(reply));
}

void LocalHttpServer::forget(const QByteArray& method, const QByteArray& path)
{
    m_routes.remove(routeKey(method, path));
}

void LocalHttpServer::release()
{
    // The reply is looked up again here, so one scripted while the request was held is the one
    // sent, and its `held` flag is not consulted.
    for (const auto& [socket, request] : std::exchange(m_held, {}))
        if (socket)
            answer(*socket, request, replyFor(request));
}

bool LocalHttpServer::waitForRequests(qsizetype count) const
{
    return waitFor([&] { return m_requests.size() >= count; });
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Each connection has its own buffer, kept alive by the lambda that reads into it.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, buffer] { readFrom(*socket, *buffer); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::readFrom(QTcpSocket& socket, QByteArray& buffer)
{
    buffer += socket.readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    RecordedRequest request = parsedHead(buffer.left(headEnd));
    const qsizetype bodyLength = request.headers.value("content-length", "0").toLongLong();
    // A request may arrive in pieces, so this returns until the next read brings more. With the
    // head ending at 50 and a length of 10, it needs 64 bytes.
    if (buffer.size() < headEnd + 4 + bodyLength)
        return;
    request.body = buffer.mid(headEnd + 4, bodyLength);
    // Emptied so that later bytes on this connection do not record the same request twice.
    buffer.clear();
    m_requests.push_back(request);
    const ScriptedReply reply = replyFor(request);
    if (reply.held)
        m_held.push_back({QPointer<QTcpSocket>(&socket), request});
    else
        answer(socket, request, reply);
}

ScriptedReply LocalHttpServer::replyFor(const RecordedRequest& request) const
{
    // GET "/a?b=1" tries "GET /a?b=1", " /a?b=1", "GET /a", then " /a": an exact target for any
    // method wins over a path for this method.
    for (const QByteArray& key :
         {routeKey(request.method, request.target), routeKey({}, request.target),
          routeKey(request.method, request.path), routeKey({}, request.path)}) {
        const auto route = m_routes.constFind(key);
        if (route != m_routes.constEnd())
            return *route;
    }
    return m_responder ? m_responder(request) : m_reply;
}

void LocalHttpServer::answer(QTcpSocket& socket, const RecordedRequest& request,
                             const ScriptedReply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    bool namesType = false;
    for (const auto& [name, value] : reply.headers) {
        namesType = namesType || name.compare("content-type", Qt::CaseInsensitive) == 0;
        head += name + ": " + value + "\r\n";
    }
    if (!namesType)
        head += "Content-Type: application/json\r\n";
    if (reply.declaresLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (reply.trickleInterval.count() > 0 && request.method != "HEAD") {
        socket.write(head);
        // Pushes the head out now, ahead of the first body byte, which waits one interval.
        socket.flush();
        m_trickleTimers->after(
            reply.trickleInterval, &socket,
            [this, socket = &socket, body = reply.body, interval = reply.trickleInterval] {
                trickle(*socket, body, 0, interval);
            });
        return;
    }
    // A HEAD answer announces its body's length without sending it.
    socket.write(request.method == "HEAD" ? head : head + reply.body);
    // Qt closes the socket only after the pending bytes are written.
    socket.disconnectFromHost();
}

void LocalHttpServer::trickle(QTcpSocket& socket, QByteArray body, qsizetype offset,
                              std::chrono::milliseconds interval)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return;
    // Reached one interval after the last byte: a three-byte body closes on the fourth tick, an
    // empty one on the first.
    if (offset >= body.size()) {
        socket.disconnectFromHost();
        return;
    }
    socket.write(body.mid(offset, 1));
    socket.flush();
    ++m_trickledBytes;
    m_trickleTimers->after(interval, &socket, [this, socket = &socket, body, offset, interval] {
        trickle(*socket, body, offset + 1, interval);
    });
}

} // namespace TestSupport
