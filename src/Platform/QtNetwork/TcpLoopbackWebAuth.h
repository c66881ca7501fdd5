// The browser sign-in's loopback listener on Qt Network's QTcpServer, as LoopbackWebAuthSession
// describes it.
#pragma once

#include "Platform/WebAuth/LoopbackWebAuth.h"

#include <QObject>
#include <QPromise>
#include <QTcpServer>
#include <QTimer>
#include <optional>

class QTcpSocket;

namespace Platform {

class TcpLoopbackWebAuth final : public QObject, public LoopbackWebAuth {
public:
    explicit TcpLoopbackWebAuth(QString callbackPath);
    ~TcpLoopbackWebAuth() override;

    bool listen() override;
    QUrl redirectUri() const override;
    QFuture<WebAuthResult> start(const QUrl& authorizationUrl, const QString& expectedState,
                                 WebAuthBrowser& browser,
                                 std::chrono::milliseconds timeLimit) override;
    void cancel() override;

private:
    void accept();
    void readFrom(QTcpSocket& socket, QByteArray& buffer);
    // The redirect's full address, or none for a request that is not the redirect.
    std::optional<QUrl> callbackFor(const QByteArray& requestLine, QTcpSocket& socket) const;
    void settle(const WebAuthResult& result);

    QTcpServer m_server;
    const QString m_callbackPath;
    QString m_expectedState;
    std::optional<QPromise<WebAuthResult>> m_promise;
    QTimer m_timeLimit;
};

} // namespace Platform
