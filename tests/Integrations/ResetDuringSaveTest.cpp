// A sign-in whose token is being written when a local-account reset begins: the reset's
// deletion of the Keychain items may already have run, so the token written after it is
// removed again and the sign-in ends as cancelled.
#include "GatedKeychain.h"
#include "Integrations/Google/GoogleAuth.h"
#include "SignInFixture.h"
#include "TestWait.h"

namespace {

TEST(ResetDuringSaveTest, ATokenWrittenWhileAResetBeganIsRemovedAgain)
{
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    ScriptedBrowser browser;
    GatedKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials(keychain, *defaults, clock, connections);
    GoogleConfig::saveClientID(*defaults, QStringLiteral("cid"));
    server.replyTo("/token", 200, R"({"access_token":"ya29.a","expires_in":3600})");
    server.replyTo("/v1/userinfo", 200, R"({"email":"ana@example.com"})");
    const QUrl base = server.baseUrl();
    GoogleAuth auth({transport, browser, credentials, *defaults, clock,
                     GoogleEndpoints{base, base, base, base, base}});

    const auto signedIn = auth.connect(ConnectedAppFeature::calendar);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return keychain.waiting.load(); }, TestSupport::patienceMs));
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    // The reset's own deletion has run before the held write lands.
    ASSERT_TRUE(keychain.inner.removeAll(GoogleToken::keychainService()).ok());
    keychain.closed = false;
    keychain.gate.release(16);
    const auto result = resultOf(signedIn);
    LocalAccountLifecycle::finishReset(*lease);

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().isCancellation());
    EXPECT_TRUE(resultOf(credentials.tokens<GoogleToken>(ConnectedAppFeature::calendar)).isEmpty());
}

} // namespace
