// A real HTTP/1.1 server on 127.0.0.1 for client tests (suites that link TestHttp). It answers
// each request with the reply scripted for its method and exact target (path and query), else
// for its method and path, else for its path, else its responder's or the default one, and
// records what came in: the request line, the headers and the body that Content-Length
// announces. A held reply goes out only when the test releases it, so that a test can cancel or
// time out a request the server has read, without racing a clock. Every answer closes its
// connection.
#pragma once

#include "Platform/Async/Timers.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <utility>

class QTcpSocket;

namespace TestSupport {

struct RecordedRequest {
    QByteArray method;
    QByteArray target;                     // the path and query as sent, still percent-encoded
    QByteArray path;                       // the target up to "?"
    QByteArray query;                      // the target after "?", empty without one
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct ScriptedReply {
    int status = 200;
    QByteArray body;
    // Sent besides Content-Length and Connection; Content-Type is JSON unless named here.
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Answered only on release(); a request that goes away first gets no answer.
    bool held = false;
    // Without Content-Length the body runs until the connection closes.
    bool declaresLength = true;
    // Non-zero: the head goes out at once and the body one byte each time this passes on the
    // server's timers (`trickleOn`), so the transfer never stalls but takes as long as it may.
    std::chrono::milliseconds trickleInterval{0};
};

class LocalHttpServer {
public:
    // Answers requests that no scripted reply claims, in place of the default reply: how a
    // server with state of its own (the contract backend) sits behind this one.
    using Responder = std::function<ScriptedReply(const RecordedRequest&)>;

    // On a port the system picks, or on `port` for a server a person points a program at.
    explicit LocalHttpServer(quint16 port = 0);

    bool isListening() const { return m_server.isListening(); }

    QUrl baseUrl() const;
    // Every following request without a reply of its own gets this one.
    void reply(int status, const QByteArray& body);
    void reply(ScriptedReply reply);
    // Answers requests to `path`, whatever their method, with their own reply.
    void replyTo(const QByteArray& path, int status, const QByteArray& body);
    // Answers `method` requests to `path` (their query aside) with their own reply. A `path`
    // with a query answers only that exact target, before a route of the path alone.
    void replyTo(const QByteArray& method, const QByteArray& path, ScriptedReply reply);
    // Drops the reply `replyTo` gave that route: its requests are answered as before it.
    void forget(const QByteArray& method, const QByteArray& path);
    void respondWith(Responder responder) { m_responder = std::move(responder); }
    // Sends the held replies to the requests still connected.
    void release();
    // The timers a trickled body's bytes are spaced on: a test's own, so no test sleeps.
    void trickleOn(Platform::Timers& timers) { m_trickleTimers = &timers; }
    // The bytes of trickled bodies written so far.
    qint64 trickledBytes() const { return m_trickledBytes; }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    // The requests recorded for one path, in the order they came.
    QList<RecordedRequest> requestsTo(const QByteArray& path) const
    {
        QList<RecordedRequest> found;
        for (const auto& request : m_requests)
            if (request.path == path)
                found.push_back(request);
        return found;
    }
    // Waits until `count` requests have come in; false when they do not in a test's patience.
    bool waitForRequests(qsizetype count) const;

private:
    void accept();
    // Reads from the connection; once a whole request is in, records and answers it.
    void readFrom(QTcpSocket& socket, QByteArray& buffer);
    ScriptedReply replyFor(const RecordedRequest& request) const;
    void answer(QTcpSocket& socket, const RecordedRequest& request, const ScriptedReply& reply);
    // Writes the byte at `offset` of `body`, and the next one an interval later.
    void trickle(QTcpSocket& socket, QByteArray body, qsizetype offset,
                 std::chrono::milliseconds interval);

    QTcpServer m_server;
    ScriptedReply m_reply;
    Responder m_responder;
    QHash<QByteArray, ScriptedReply> m_routes; // by method and path; an empty method is any
    QList<std::pair<QPointer<QTcpSocket>, RecordedRequest>> m_held;
    QList<RecordedRequest> m_requests;
    Platform::Timers* m_trickleTimers = &Platform::Timers::system();
    qint64 m_trickledBytes = 0;
};

} // namespace TestSupport
