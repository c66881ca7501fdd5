// Whether a network address is one a sender on the internet could own: never this machine,
// its networks, a link-local, carrier-grade NAT, multicast or unspecified address, nor an
// IPv4 address wrapped in IPv6 (which would reach the same places).
#pragma once

#include "Platform/Http/IpAddress.h"

#include <QString>
#include <optional>

namespace Platform::PublicAddress {

bool isPublic(const IpAddress& address);
// The host without a trailing dot, lower-cased ("Example.COM." reads "example.com").
QString canonicalHost(const QString& host);
// The address a host text spells out, in any of the forms a resolver would read ("127.1",
// "2130706433", "0x7f.0.0.1", "[::1]"); none for a name. A host with ":" that is no address
// gives the null address, which is never public.
std::optional<IpAddress> literal(const QString& host);

} // namespace Platform::PublicAddress
