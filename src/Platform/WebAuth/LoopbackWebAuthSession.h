// One browser sign-in with a loopback redirect (RFC 8252, 7.3): it listens on 127.0.0.1 on a
// port the system picks, opens the authorisation page in the browser, and hands back the
// address the browser was redirected to on the callback path. The browser gets a short page
// saying the window can be closed, or that the authorisation was refused when the provider
// sent an "error" back (the wait then ends refused). A redirect whose state is not the one
// sent gets a failure page and leaves the wait open, as do requests to any other path (404). The
// app cannot see the browser close, so the wait ends at a time limit, on `cancel()` or when the
// session goes, each as an error; it settles once and stops listening then. The listening is
// the network module's (NetworkModule): without it the session never listens.
#pragma once

#include "Platform/Http/NetworkModule.h"
#include "Platform/WebAuth/LoopbackWebAuth.h"

#include <QObject>
#include <memory>

namespace Platform {

class LoopbackWebAuthSession final : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{10 * 60 * 1000};

    // `callbackPath` starts with "/".
    explicit LoopbackWebAuthSession(QString callbackPath, QObject* parent = nullptr);
    // On the network of `module`, another installation's.
    LoopbackWebAuthSession(const QString& callbackPath, NetworkModule::File& module,
                           QObject* parent = nullptr);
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
    // None without the module.
    std::unique_ptr<LoopbackWebAuth> m_session;
};

} // namespace Platform
