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
        const std::optional<QHostAddress> read = literal(QString::fromLatin1(c.host));
        ASSERT_EQ(read.has_value(), c.address != nullptr);
        if (read) {
            EXPECT_EQ(*read, QHostAddress(QString::fromLatin1(c.address)));
        }
    }
    EXPECT_EQ(literal(QStringLiteral("no:address")), QHostAddress()) << "refused, never public";
    EXPECT_FALSE(Platform::PublicAddress::isPublic(*literal(QStringLiteral("127.1"))));
}
