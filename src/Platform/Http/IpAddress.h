// An IPv4 or IPv6 address as its bytes, the program's own: what a host text spells out or a
// resolver answered. A value of inline parts alone, so that the network module hands back
// addresses without calling into the program.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace Platform {

struct IpAddress {
    enum class Family : quint8 { none, ipv4, ipv6 };

    Family family = Family::none;
    // In network order; an IPv4 address in the first four.
    std::array<quint8, 16> bytes{};

    static IpAddress ipv4(quint32 address)
    {
        IpAddress made;
        made.family = Family::ipv4;
        for (int i = 0; i < 4; ++i)
            made.bytes[i] = quint8(address >> (24 - 8 * i));
        return made;
    }
    static IpAddress ipv6(const std::array<quint8, 16>& address) { return {Family::ipv6, address}; }

    bool isNull() const { return family == Family::none; }
    // The IPv4 address as one number, for an IPv4 address.
    quint32 ipv4Number() const
    {
        return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 |
               quint32(bytes[3]);
    }
    // "192.0.2.1", "2001:db8::1"; empty for none.
    QString toString() const;

    bool operator==(const IpAddress&) const = default;
};

} // namespace Platform
