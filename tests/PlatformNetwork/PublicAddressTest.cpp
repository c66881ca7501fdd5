#include "Platform/Http/PublicAddress.h"

#include <gtest/gtest.h>

using Platform::PublicAddress::literal;

// A host spelt as an address in any form a resolver reads is that address, so a private one
// cannot pass for a name; a name stays a name.
TEST(PublicAddress, AHostSpeltAsAnAddressInAnyResolverFormIsThatAddress)
{
    const struct {
        const char* host;
        const char* address; // nullptr: a name
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"127.1", "127.0.0.1"},
        {"2130706433", "127.0.0.1"},
        {"0x7f.0.0.1", "127.0.0.1"},
        {"0177.0.0.1", "127.0.0.1"},
        {"017700000001", "127.0.0.1"},
        {"10.1", "10.0.0.1"},
        {"192.168.257", "192.168.1.1"},
        {"127.0.0.1.", "127.0.0.1"},
        {"[::1]", "::1"},
        {"::ffff:127.0.0.1", "::ffff:127.0.0.1"},
        {"example.com", nullptr},
        {"1e2.0.0.1", nullptr},
        {"1.256.0.0.0", nullptr},
        {"08.0.0.1", nullptr},
        {"-1.0.0.1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const std::optional<Platform::IpAddress> read = literal(QString::fromLatin1(c.host));
        ASSERT_EQ(read.has_value(), c.address != nullptr);
        if (read) {
            EXPECT_EQ(read->toString(), QString::fromLatin1(c.address));
        }
    }
    for (const char* refused : {"no:address", "fe80::1%eth0", "1.2.3.4 x", "::1 "}) {
        SCOPED_TRACE(refused);
        const auto read = literal(QString::fromLatin1(refused));
        EXPECT_TRUE(!read || read->isNull()) << "refused, never public";
    }
    EXPECT_FALSE(Platform::PublicAddress::isPublic(*literal(QStringLiteral("127.1"))));
}

// Every range that reaches this machine, its networks or no one is refused, in both families
// and through each way IPv6 carries an IPv4 address; the addresses beside each range pass.
TEST(PublicAddress, OnlyAddressesOnTheInternetArePublic)
{
    const struct {
        const char* address;
        bool isPublic;
    } cases[] = {
        {"93.184.216.34", true},
        {"0.0.0.0", false},
        {"10.255.0.1", false},
        {"11.0.0.1", true},
        {"100.64.0.1", false},
        {"100.128.0.1", true},
        {"127.0.0.1", false},
        {"169.254.1.1", false},
        {"172.16.0.1", false},
        {"172.32.0.1", true},
        {"192.0.0.8", false},
        {"192.168.1.1", false},
        {"198.18.0.1", false},
        {"198.20.0.1", true},
        {"224.0.0.1", false},
        {"255.255.255.255", false},
        {"2606:2800:220:1:248:1893:25c8:1946", true},
        {"::", false},
        {"::1", false},
        {"::7f00:1", false},
        {"::ffff:93.184.216.34", false},
        {"64:ff9b::5db8:d822", true},
        {"64:ff9b::a00:1", false},
        {"64:ff9b:1::5db8:d822", false},
        {"2002:5db8:d822::1", true},
        {"2002:c0a8:101::1", false},
        {"fe80::1", false},
        {"febf::1", false},
        {"fec0::1", false},
        {"fc00::1", false},
        {"fdff::1", false},
        {"fe00::1", true},
        {"ff02::1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto read = literal(QString::fromLatin1(c.address));
        ASSERT_TRUE(read && !read->isNull());
        EXPECT_EQ(Platform::PublicAddress::isPublic(*read), c.isPublic);
    }
    EXPECT_FALSE(Platform::PublicAddress::isPublic(Platform::IpAddress()));
}
