/*
 * Makes the Qt Network versions of the transport, the host lookup and the loopback sign-in, and
 * hands them out behind the NetworkModule interface through one exported C function.
 */
#include "Platform/QtNetwork/QtHttpTransport.h"
#include "Platform/QtNetwork/TcpLoopbackWebAuth.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPromise>
#include <algorithm>

namespace Platform {

namespace {

IpAddress ipAddress(const QHostAddress& address)
{
    // Goes by the address's own protocol, so an IPv4 address mapped into IPv6 stays IPv6, with its
    // 16 bytes copied in network order.
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return IpAddress::ipv4(address.toIPv4Address());
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::array<quint8, 16> copied{};
    std::copy(bytes.c, bytes.c + 16, copied.begin());
    return IpAddress::ipv6(copied);
}

class QtNetworkModule final : public NetworkModule {
public:
    std::unique_ptr<ModuleHttpTransport> transport(Timers& timers, qint64 replyBufferBytes) override
    {
        return std::make_unique<QtHttpTransport>(timers, replyBufferBytes);
    }

    QFuture<QList<IpAddress>> lookUpHost(const QString& name) override
    {
        // Shared because QPromise can only be moved: the callback's copy keeps it alive after this
        // method has returned.
        auto promise = std::make_shared<QPromise<QList<IpAddress>>>();
        promise->start();
        QFuture<QList<IpAddress>> future = promise->future();
        QHostInfo::lookupHost(name, [promise](const QHostInfo& info) {
            QList<IpAddress> addresses;
            // A failed lookup finishes with an empty list, not an exception, so the waiting side
            // cannot tell it from a name without addresses.
            if (info.error() == QHostInfo::NoError)
                for (const QHostAddress& address : info.addresses())
                    addresses.push_back(ipAddress(address));
            promise->addResult(addresses);
            promise->finish();
        });
        return future;
    }

    std::unique_ptr<LoopbackWebAuth> loopbackWebAuth(const QString& callbackPath) override
    {
        return std::make_unique<TcpLoopbackWebAuth>(callbackPath);
    }
};

} // namespace

} // namespace Platform

// The caller owns the module's object and keeps the module loaded while it lives.
extern "C" Q_DECL_EXPORT Platform::NetworkModule* orvMakeNetworkModule()
{
    return new Platform::QtNetworkModule;
}
