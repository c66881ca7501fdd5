#include "Platform/Http/PublicAddress.h"

#include <algorithm>
#include <initializer_list>

namespace Platform::PublicAddress {

namespace {

bool isPublicIPv4(quint32 ip)
{
    const auto inNetwork = [ip](quint32 network, int prefix) {
        const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        return (ip & mask) == network;
    };
    return !(inNetwork(0x00000000, 8)      // this network, unspecified
             || inNetwork(0x0A000000, 8)   // 10/8
             || inNetwork(0x64400000, 10)  // 100.64/10, carrier-grade NAT
             || inNetwork(0x7F000000, 8)   // loopback
             || inNetwork(0xA9FE0000, 16)  // link-local
             || inNetwork(0xAC100000, 12)  // 172.16/12
             || inNetwork(0xC0000000, 24)  // IETF protocol assignments
             || inNetwork(0xC0A80000, 16)  // 192.168/16
             || inNetwork(0xC6120000, 15)  // benchmarking
             || inNetwork(0xE0000000, 4)   // multicast
             || inNetwork(0xF0000000, 4)); // reserved and broadcast
}

quint32 ipv4At(const Q_IPV6ADDR& bytes, int offset)
{
    return quint32(bytes.c[offset]) << 24 | quint32(bytes.c[offset + 1]) << 16 |
           quint32(bytes.c[offset + 2]) << 8 | quint32(bytes.c[offset + 3]);
}

bool startsWith(const Q_IPV6ADDR& bytes, std::initializer_list<quint8> prefix)
{
    return std::equal(prefix.begin(), prefix.end(), bytes.c);
}

// The IPv4 address that a translated or tunnelled IPv6 address reaches: NAT64's well-known
// prefix (64:ff9b::/96) carries it in its last four bytes, 6to4 (2002::/16) in the two words
// after the prefix. A DNS64 resolver answers public names with the first, so those stand or
// fall with the address inside.
std::optional<quint32> embeddedIPv4(const Q_IPV6ADDR& bytes)
{
    if (startsWith(bytes, {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0}))
        return ipv4At(bytes, 12);
    if (startsWith(bytes, {0x20, 0x02}))
        return ipv4At(bytes, 2);
    return std::nullopt;
}

} // namespace

bool isPublic(const QHostAddress& address)
{
    if (address.isNull())
        return false;
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return isIPv4 && isPublicIPv4(ipv4);
    if (isIPv4) // IPv4-mapped
        return false;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    if (const auto reached = embeddedIPv4(bytes))
        return isPublicIPv4(*reached);
    // NAT64's local-use prefix (64:ff9b:1::/48) translates into the site's own networks.
    if (startsWith(bytes, {0x00, 0x64, 0xff, 0x9b, 0x00, 0x01}))
        return false;
    const bool compatible = std::all_of(bytes.c, bytes.c + 12, [](quint8 b) { return b == 0; });
    return !(compatible // ::, ::1 and the deprecated IPv4-compatible form
             || address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() ||
             address.isUniqueLocalUnicast() || address.isMulticast());
}

QString canonicalHost(const QString& host)
{
    QString canonical = host.toLower();
    while (canonical.endsWith(u'.'))
        canonical.chop(1);
    return canonical;
}

std::optional<QHostAddress> literal(const QString& host)
{
    QString text = canonicalHost(host);
    if (text.startsWith(u'[') && text.endsWith(u']'))
        text = text.sliced(1, text.size() - 2);
    // Qt reads IPv4 in every form a resolver does (one to four parts, decimal, octal or hex).
    QHostAddress address;
    if (address.setAddress(text))
        return address;
    // Not an address but not a name either: refused like a private one.
    if (text.contains(u':'))
        return QHostAddress();
    return std::nullopt;
}

} // namespace Platform::PublicAddress
