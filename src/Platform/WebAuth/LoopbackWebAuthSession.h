// One browser sign-in with a loopback redirect (RFC 8252, 7.3): it listens on 127.0.0.1 on a
// port the system picks, opens the authorisation page in the browser, and hands back the
// address the browser was redirected to on the callback path. The browser gets a short page
// saying the window can be closed, or that the authorisation was refused when the provider
// sent an "error" back (the wait then ends refused). A redirect whose state is not the one
// sent gets a failure page and leaves the wait open, as do requests to any other path (404). The
// app cannot see the browser close, so the wait ends at a time limit, on `cancel()` or when the
// session goes, each as an error; it settles once and stops listening then.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/WebAuth/WebAuthError.h"

#include <QFuture>
#include <QPromise>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QTcpSocket;

namespace Platform {

class WebAuthBrowser;

using WebAuthResult = Result<QUrl, WebAuthError>;

class LoopbackWebAuthSession final : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{10 * 60 * 1000};

    // `callbackPath` starts with "/".
    explicit LoopbackWebAuthSession(QString callbackPath, QObject* parent = nullptr);
    ~LoopbackWebAuthSession() override;

    // False when no loopback port could be opened.
    bool listen();
    // "http://127.0.0.1:<port><callbackPath>", once listening.
    QUrl redirectUri() const;

    QFuture<WebAuthResult> start(const QUrl& authorizationUrl, const QString& expectedState,
                                 WebAuthBrowser& browser,
                                 std::chrono::milliseconds timeLimit = defaultTimeLimit);
    void cancel();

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
