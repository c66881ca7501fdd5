// The live transport, on QNetworkAccessManager. It keeps nothing between requests: no cookie
// is stored and nothing is cached. A request goes out only to an address that
// HttpDestination allows, and a redirect is followed only when the request asks, never to a
// less safe address, and never to another origin while the request carries credentials. No
// answer is read past the request's body limit, and none outlasts its deadline, which the
// transport's timers measure. Qt's network thread reads an answer no further ahead of this
// thread than `replyBufferBytes`, so a body that never ends waits in the socket while this
// thread is busy, instead of piling up in memory. Everything runs on the thread that made the
// transport, without a nested event loop.
#pragma once

#include "Platform/Async/Timers.h"
#include "Platform/Core/LiveInstances.h"
#include "Platform/Http/HttpTransport.h"

#include <memory>

namespace Platform {

class NetworkManagers;

class NetworkHttpTransport final : public HttpTransport,
                                   public LiveInstances<NetworkHttpTransport> {
public:
    explicit NetworkHttpTransport(Timers& timers = Timers::system());
    // Requests still running stop; their futures are cancelled, so no continuation runs.
    ~NetworkHttpTransport() override;

    QFuture<HttpResult> send(HttpRequest request) override;

    static constexpr qint64 replyBufferBytes = 1024 * 1024;
    // The most bytes of an answer that a reply of this transport held unread at once.
    qint64 mostHeldUnread() const { return m_mostHeldUnread; }

private:
    // Before the managers, whose replies' exchanges count here until they go.
    qint64 m_mostHeldUnread = 0;
    std::unique_ptr<NetworkManagers> m_managers;
    Timers& m_timers;
};

} // namespace Platform
