// NetworkHttpTransport's exchanges on QNetworkAccessManager, as that class describes them.
#pragma once

#include "Platform/Http/NetworkModule.h"

#include <memory>

namespace Platform {

class NetworkManagers;

class QtHttpTransport final : public ModuleHttpTransport {
public:
    QtHttpTransport(Timers& timers, qint64 replyBufferBytes);
    ~QtHttpTransport() override;

    QFuture<HttpResult> send(const HttpRequest& request, const CancelHook& onCancel) override;
    qint64 mostHeldUnread() const override { return m_mostHeldUnread; }

private:
    // Before the managers, whose replies' exchanges count here until they go.
    qint64 m_mostHeldUnread = 0;
    std::unique_ptr<NetworkManagers> m_managers;
    Timers& m_timers;
    const qint64 m_replyBufferBytes;
};

} // namespace Platform
