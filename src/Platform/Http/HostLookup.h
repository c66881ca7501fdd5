// The addresses a host name resolves to, looked up once by the system resolver (through the
// network module, NetworkModule). A client that must check where a request goes looks the name
// up here, checks the addresses, and sends to the address it checked, so that no second lookup
// can answer differently.
#pragma once

#include "Platform/Http/IpAddress.h"

#include <QFuture>
#include <QList>
#include <functional>

namespace Platform {

using HostLookup = std::function<QFuture<QList<IpAddress>>(const QString& name)>;

// Empty when the name does not resolve, or without the network module. Settles on the calling
// thread, which must run an event loop.
QFuture<QList<IpAddress>> lookUpHost(const QString& name);

} // namespace Platform
