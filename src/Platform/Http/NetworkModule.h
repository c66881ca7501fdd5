// What the program's network module makes (QtNetwork/, on Qt Network): the program does not
// link Qt Network, whose libraries (Kerberos's five, libproxy, libresolv) every start loaded and
// relocated before its first frame. The process loads the module on the first request, host
// look-up or browser sign-in, on whichever thread makes it; without it (an installation missing
// it) each of them fails saying `unavailableText`.
#pragma once

#include "Platform/Core/ProgramModules.h"
#include "Platform/Http/HttpTransport.h"
#include "Platform/Http/IpAddress.h"

#include <QList>
#include <functional>
#include <memory>

class QObject;

namespace Platform {

class LoopbackWebAuth;
class Timers;

// The module's side of NetworkHttpTransport, which checks each request before it comes here.
class ModuleHttpTransport {
public:
    // Called as each exchange starts, with the exchange and what ends it as cancelled.
    using CancelHook = std::function<void(QObject* exchange, std::function<void()> cancel)>;

    virtual ~ModuleHttpTransport() = default;
    virtual QFuture<HttpResult> send(const HttpRequest& request, const CancelHook& onCancel) = 0;
    virtual qint64 mostHeldUnread() const = 0;
};

class NetworkModule {
public:
    using File = ProgramModule<NetworkModule>;

    static inline const QString unavailableText =
        QStringLiteral("o módulo de rede do programa não está instalado");

    virtual ~NetworkModule() = default;

    // A transport whose replies hold at most `replyBufferBytes` unread, on the calling thread.
    virtual std::unique_ptr<ModuleHttpTransport> transport(Timers& timers,
                                                           qint64 replyBufferBytes) = 0;
    // Settles on the calling thread, which must run an event loop; empty when the name does not
    // resolve.
    virtual QFuture<QList<IpAddress>> lookUpHost(const QString& name) = 0;
    virtual std::unique_ptr<LoopbackWebAuth> loopbackWebAuth(const QString& callbackPath) = 0;

    // The process's module, beside the running program.
    static File& shared();
    // The module at `path`, another installation's.
    static std::unique_ptr<File> at(const QString& path);
};

} // namespace Platform
