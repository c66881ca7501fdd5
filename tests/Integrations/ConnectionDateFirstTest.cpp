// A token's first connection date is written before the token, so a process killed while the
// token is being written never leaves a token without its date; a save that fails forgets the
// dates it added and keeps those already there.
#include "GatedKeychain.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "SignInFixture.h"
#include "TestWait.h"

namespace {

GoogleToken token(const char* email)
{
    return {QStringLiteral("ya29.a"),
            QStringLiteral("1//r"),
            QString::fromLatin1(email),
            QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC),
            std::nullopt,
            std::nullopt};
}

TEST(ConnectionDateFirstTest, TheDateIsStoredBeforeTheTokenAndForgottenWhenTheSaveFails)
{
    GatedKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const QDateTime first(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);
    Platform::ManualClock clock(first);
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials(keychain, *defaults, clock, connections);
    const auto connectedAt = [&](const char* email) {
        return ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::google,
                                                 QString::fromLatin1(email));
    };

    const auto saved =
        credentials.save(token("ana@example.com"), ConnectedAppFeature::calendar, true);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return keychain.waiting.load(); }, TestSupport::patienceMs));
    // A kill now leaves the date, never a token without one.
    EXPECT_EQ(connectedAt("ana@example.com"), first);
    keychain.gate.release(16);
    ASSERT_TRUE(resultOf(saved));

    keychain.failing = true;
    clock.advance(3600);
    const auto refused =
        credentials.save(token("bia@example.com"), ConnectedAppFeature::calendar, false);
    EXPECT_FALSE(resultOf(refused));
    EXPECT_EQ(ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::google), first);
    EXPECT_EQ(connectedAt("ana@example.com"), first);
    EXPECT_FALSE(defaults->contains(ConnectedAppMetadata::accountKey(
        ConnectedAppID::google, QStringLiteral("bia@example.com"))));
}

} // namespace
