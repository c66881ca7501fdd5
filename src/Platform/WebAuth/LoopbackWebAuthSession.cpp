/*
 * Forwards each call to the session the network module made, or answers in its place when there is
 * none: `listen()` is false, the address is empty and `start()` fails. The module is asked once,
 * in the constructor, so a session made without it stays without it.
 */
#include "Platform/WebAuth/LoopbackWebAuthSession.h"

#include <QPromise>

namespace Platform {

LoopbackWebAuthSession::LoopbackWebAuthSession(QString callbackPath, QObject* parent)
    : LoopbackWebAuthSession(callbackPath, NetworkModule::shared(), parent)
{
}

LoopbackWebAuthSession::LoopbackWebAuthSession(const QString& callbackPath,
                                               NetworkModule::File& module, QObject* parent)
    : QObject(parent)
{
    if (NetworkModule* loaded = module.get())
        m_session = loaded->loopbackWebAuth(callbackPath);
}

LoopbackWebAuthSession::~LoopbackWebAuthSession() = default;

bool LoopbackWebAuthSession::listen()
{
    return m_session && m_session->listen();
}

QUrl LoopbackWebAuthSession::redirectUri() const
{
    return m_session ? m_session->redirectUri() : QUrl();
}

QFuture<WebAuthResult> LoopbackWebAuthSession::start(const QUrl& authorizationUrl,
                                                     const QString& expectedState,
                                                     WebAuthBrowser& browser,
                                                     std::chrono::milliseconds timeLimit)
{
    if (m_session)
        return m_session->start(authorizationUrl, expectedState, browser, timeLimit);
    // The future is already finished with `couldNotListen` when returned, so callers handle this
    // like any other failed sign-in. Without `finish()`, destroying the promise would cancel the
    // future instead.
    QPromise<WebAuthResult> promise;
    promise.start();
    promise.addResult(failure(WebAuthError{WebAuthError::Kind::couldNotListen}));
    promise.finish();
    return promise.future();
}

void LoopbackWebAuthSession::cancel()
{
    if (m_session)
        m_session->cancel();
}

} // namespace Platform
