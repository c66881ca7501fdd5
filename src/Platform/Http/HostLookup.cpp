#include "Platform/Http/HostLookup.h"

#include <QHostInfo>
#include <QPromise>
#include <memory>

namespace Platform {

QFuture<QList<QHostAddress>> lookUpHost(const QString& name)
{
    auto promise = std::make_shared<QPromise<QList<QHostAddress>>>();
    promise->start();
    QFuture<QList<QHostAddress>> future = promise->future();
    QHostInfo::lookupHost(name, [promise](const QHostInfo& info) {
        promise->addResult(info.error() == QHostInfo::NoError ? info.addresses()
                                                              : QList<QHostAddress>{});
        promise->finish();
    });
    return future;
}

} // namespace Platform
