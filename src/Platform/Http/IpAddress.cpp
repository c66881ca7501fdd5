/*
 * Writes an address as text through inet_ntop.
 */
#include "Platform/Http/IpAddress.h"

#include <arpa/inet.h>

namespace Platform {

QString IpAddress::toString() const
{
    if (isNull())
        return {};
    // INET6_ADDRSTRLEN counts the terminating NUL and covers the shorter IPv4 form too.
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family == Family::ipv4 ? AF_INET : AF_INET6, bytes.data(), text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace Platform
