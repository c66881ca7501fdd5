/*
 * Forwards a lookup to the shared network module or, when there is none, returns a future that has
 * already finished.
 */
#include "Platform/Http/HostLookup.h"

#include "Platform/Http/NetworkModule.h"

#include <QPromise>

namespace Platform {

QFuture<QList<IpAddress>> lookUpHost(const QString& name)
{
    if (NetworkModule* module = NetworkModule::shared().get())
        return module->lookUpHost(name);
    QPromise<QList<IpAddress>> promise;
    promise.start();
    // The empty list is a real result, so callers read it just like a name that does not resolve.
    promise.addResult(QList<IpAddress>{});
    promise.finish();
    return promise.future();
}

} // namespace Platform
