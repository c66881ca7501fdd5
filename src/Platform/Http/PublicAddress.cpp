#include "Platform/Http/PublicAddress.h"

#include <arpa/inet.h>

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

using Bytes = std::array<quint8, 16>;

quint32 ipv4At(const Bytes& bytes, int offset)
{
    return quint32(bytes[offset]) << 24 | quint32(bytes[offset + 1]) << 16 |
           quint32(bytes[offset + 2]) << 8 | quint32(bytes[offset + 3]);
}

bool startsWith(const Bytes& bytes, std::initializer_list<quint8> prefix)
{
    return std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The first `bits` bits (at most 8) of the address are those of `first`.
bool inFirstByte(const Bytes& bytes, quint8 first, int bits)
{
    const quint8 mask = quint8(0xff << (8 - bits));
    return (bytes[0] & mask) == first;
}

// The IPv4 address that a translated or tunnelled IPv6 address reaches: NAT64's well-known
// prefix (64:ff9b::/96) carries it in its last four bytes, 6to4 (2002::/16) in the two words
// after the prefix. A DNS64 resolver answers public names with the first, so those stand or
// fall with the address inside.
std::optional<quint32> embeddedIPv4(const Bytes& bytes)
{
    if (startsWith(bytes, {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0}))
        return ipv4At(bytes, 12);
    if (startsWith(bytes, {0x20, 0x02}))
        return ipv4At(bytes, 2);
    return std::nullopt;
}

} // namespace

bool isPublic(const IpAddress& address)
{
    const Bytes& bytes = address.bytes;
    switch (address.family) {
    case IpAddress::Family::none:
        return false;
    case IpAddress::Family::ipv4:
        return isPublicIPv4(address.ipv4Number());
    case IpAddress::Family::ipv6:
        break;
    }
    // IPv4-mapped (::ffff:0:0/96)
    if (startsWith(bytes, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}))
        return false;
    if (const auto reached = embeddedIPv4(bytes))
        return isPublicIPv4(*reached);
    // NAT64's local-use prefix (64:ff9b:1::/48) translates into the site's own networks.
    if (startsWith(bytes, {0x00, 0x64, 0xff, 0x9b, 0x00, 0x01}))
        return false;
    const bool compatible =
        std::all_of(bytes.begin(), bytes.begin() + 12, [](quint8 b) { return b == 0; });
    const bool linkOrSiteLocal = bytes[0] == 0xfe && (bytes[1] & 0x80) == 0x80; // fe80::/9
    return !(compatible                       // ::, ::1 and the deprecated IPv4-compatible form
             || linkOrSiteLocal               // link-local fe80::/10, site-local fec0::/10
             || inFirstByte(bytes, 0xfc, 7)   // unique local fc00::/7
             || inFirstByte(bytes, 0xff, 8)); // multicast
}

QString canonicalHost(const QString& host)
{
    QString canonical = host.toLower();
    while (canonical.endsWith(u'.'))
        canonical.chop(1);
    return canonical;
}

std::optional<IpAddress> literal(const QString& host)
{
    QString text = canonicalHost(host);
    if (text.startsWith(u'[') && text.endsWith(u']'))
        text = text.sliced(1, text.size() - 2);
    if (text.contains(u':')) {
        Bytes bytes{};
        // Not an address but not a name either: refused like a private one.
        if (inet_pton(AF_INET6, text.toLatin1().constData(), bytes.data()) != 1)
            return IpAddress();
        return IpAddress::ipv6(bytes);
    }
    // inet_aton reads IPv4 in every form a resolver does (one to four parts, decimal, octal or
    // hex), and ignores what follows a blank: only the characters of those forms go to it.
    const bool numberForm = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || c == u'x' || c == u'.';
    });
    in_addr read{};
    if (!numberForm || inet_aton(text.toLatin1().constData(), &read) == 0)
        return std::nullopt;
    return IpAddress::ipv4(ntohl(read.s_addr));
}

} // namespace Platform::PublicAddress
