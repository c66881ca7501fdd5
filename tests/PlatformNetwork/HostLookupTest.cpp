#include "Platform/Http/HostLookup.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

TEST(HostLookup, ResolvesThisMachinesOwnName)
{
    const auto looked = Platform::lookUpHost(QStringLiteral("localhost"));
    ASSERT_TRUE(TestSupport::waitUntilFinished(looked));
    const QList<QHostAddress> addresses = looked.result();
    ASSERT_FALSE(addresses.isEmpty());
    for (const QHostAddress& address : addresses)
        EXPECT_TRUE(address.isLoopback()) << address.toString().toStdString();
}

} // namespace
