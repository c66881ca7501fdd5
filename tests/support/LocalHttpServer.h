// A real HTTP/1.1 server on 127.0.0.1 for client tests (suites that link Qt Network): it records
// each request's line and headers and answers with the reply scripted for it.
#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace TestSupport {

struct RecordedRequest {
    QByteArray method;
    QByteArray target;                     // the path as sent, still percent-encoded
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

struct ScriptedReply {
    int status = 200;
    QByteArray body;
};

class LocalHttpServer {
public:
    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }
    // Every following request gets this reply.
    void reply(int status, const QByteArray& body) { m_reply = {status, body}; }
    // Answers the request to `target` with its own reply.
    void replyTo(const QByteArray& target, int status, const QByteArray& body)
    {
        m_routes.insert(target, {status, body});
    }
    const QList<RecordedRequest>& requests() const { return m_requests; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { readFrom(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void readFrom(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        RecordedRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        m_requests.push_back(request);
        const ScriptedReply answer = m_routes.value(request.target, m_reply);
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                      " Scripted\r\n"
                      "Content-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                      answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    ScriptedReply m_reply;
    QHash<QByteArray, ScriptedReply> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
};

} // namespace TestSupport
