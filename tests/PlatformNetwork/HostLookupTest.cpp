/*
 * Resolves localhost through the asynchronous lookup and checks that each address in the answer is
 * a loopback one.
 */
#include "Platform/Http/HostLookup.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

TEST(HostLookup, ResolvesThisMachinesOwnName)
{
    const auto looked = Platform::lookUpHost(QStringLiteral("localhost"));
    ASSERT_TRUE(TestSupport::waitUntilFinished(looked));
    const QList<Platform::IpAddress> addresses = looked.result();
    ASSERT_FALSE(addresses.isEmpty());
    for (const Platform::IpAddress& address : addresses) {
        const bool loopback = address.family == Platform::IpAddress::Family::ipv4
                                  ? address.bytes[0] == 127
                                  : address.toString() == u"::1";
        EXPECT_TRUE(loopback) << address.toString().toStdString();
    }
}

} // namespace
