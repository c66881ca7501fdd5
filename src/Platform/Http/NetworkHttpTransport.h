// The live transport, on the network module's QNetworkAccessManager (NetworkModule), loaded on the
// first request that passes its checks; without the module each such request fails saying so. It
// keeps nothing between requests: no cookie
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
#include "Platform/Http/NetworkModule.h"

#include <memory>

namespace Platform {

class NetworkHttpTransport final : public HttpTransport,
                                   public LiveInstances<NetworkHttpTransport> {
public:
    explicit NetworkHttpTransport(Timers& timers = Timers::system());
    // On the network of `module`, another installation's.
    NetworkHttpTransport(Timers& timers, NetworkModule::File& module);
    // Requests still running stop; their futures are cancelled, so no continuation runs.
    ~NetworkHttpTransport() override;

    QFuture<HttpResult> send(HttpRequest request) override;

    static constexpr qint64 replyBufferBytes = 1024 * 1024;
    // The most bytes of an answer that a reply of this transport held unread at once.
    qint64 mostHeldUnread() const { return m_loaded ? m_loaded->mostHeldUnread() : 0; }

private:
    Timers& m_timers;
    NetworkModule::File& m_module;
    // Made on the first request sent.
    std::unique_ptr<ModuleHttpTransport> m_loaded;
};

} // namespace Platform
