// The page's connects and disconnects against the desktop's Secret Service (the keyring daemon
// the test script starts): afterwards the keyring holds the items of the connected accounts,
// with their tokens, and nothing of an account once it is disconnected.
#include "../SignInFixture.h"
#include "../SteppedClock.h"
#include "FakeDesktopCalendar.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Platform/Keychain/SecretServiceKeychain.h"

namespace {

// The services that are emptied around the test and searched for secrets. A further provider's
// service has to be added here to be covered by both.
const QStringList keyringServices{GoogleToken::keychainService(), MicrosoftToken::keychainService(),
                                  GitHubTokenStore::service(), BitbucketTokenStore::service()};

// Wires the page model by hand with its credentials over the real keyring. The preferences,
// server, browser and clocks remain local to the test.
class ConnectedAppsInTheSecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The keyring outlives the process, so items of a run that was cut short may still be
        // there and would upset the counts below. A failure here is fatal, and the test body is
        // then skipped.
        for (const QString& service : keyringServices)
            ASSERT_TRUE(keyring.removeAll(service).ok());
        GoogleConfig::saveClientID(*defaults, QStringLiteral("123-abc.apps.googleusercontent.com"));
        MicrosoftOAuthConfig::saveClientID(*defaults,
                                           QStringLiteral("0d6f9a4e-3b7c-4c1a-9f2e-8a5b6c7d8e9f"));
        GitHubOAuthConfig::saveClientID(*defaults, QStringLiteral("Iv1.0a1b2c3d4e5f6a7b"));
    }
    void TearDown() override
    {
        // A failed removal is reported without leaving the loop, so the remaining services are
        // still emptied.
        for (const QString& service : keyringServices)
            EXPECT_TRUE(keyring.removeAll(service).ok());
    }
    // Every item's data of the service.
    QList<QByteArray> items(const QString& service)
    {
        auto found = keyring.readAll(service);
        // A failed read marks the test as failed and yields an empty list, so the callers don't
        // touch a missing value.
        EXPECT_TRUE(found.ok());
        return found.ok() ? found.value() : QList<QByteArray>();
    }
    // Looks for the secret anywhere inside an item, which finds a bare token as well as one stored
    // among other fields.
    bool anyItemHolds(const QByteArray& secret)
    {
        for (const QString& service : keyringServices)
            for (const QByteArray& data : items(service))
                if (data.contains(secret))
                    return true;
        return false;
    }
    void disconnectThroughItsCard(const ConnectedAppCard& card)
    {
        // The action only opens the request; confirmDisconnect carries it out, and the outcome can
        // be read once the sheet is closed. It is cleared at the end so that the next card starts
        // without it. A failed assertion leaves this helper but not the test that called it.
        card.disconnectAction();
        ASSERT_TRUE(TestSupport::waitUntilFinished(model.confirmDisconnect()));
        model.disconnectSheetClosed();
        ASSERT_TRUE(model.disconnectOutcome());
        EXPECT_EQ(model.disconnectOutcome()->kind, DisconnectOutcome::Kind::success);
        model.clearDisconnectOutcome();
    }

    Platform::SecretServiceKeychain keyring;
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    ScriptedBrowser browser;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    // Members are built in the order written, so what credentials uses stands above it and the
    // model comes last. They are destroyed in reverse, the model first.
    ConnectedAppCredentials credentials{keyring, *defaults, clock, connections};
    SteppedClock stepped;
    FakeDesktopCalendar calendar;
    const QUrl base = server.baseUrl();
    GoogleAuth google{
        {transport, browser, credentials, *defaults, clock, {base, base, base, base, base}}};
    MicrosoftAuth microsoft{{transport, browser, credentials, *defaults, clock, {base, base}}};
    ConnectedAppsPageModel model{{ProcessFlags{}, credentials, transport, browser, *defaults, clock,
                                  stepped, calendar, google, microsoft, base, base, base}};
};

TEST_F(ConnectedAppsInTheSecretServiceTest, TheKeyringHoldsExactlyTheConnectedAccounts)
{
    // One server answers for all four providers, which works because their paths differ, as /user
    // for GitHub and /2.0/user for Bitbucket. Each token has its own text, so a secret left in the
    // keyring can be traced to its provider.
    server.replyTo(
        "/token", 200,
        R"({"access_token":"ya29.keyring","refresh_token":"1//keyring","expires_in":3600})");
    server.replyTo("/v1/userinfo", 200, R"({"email":"ana@example.com"})");
    server.replyTo(
        "/common/oauth2/v2.0/token", 200,
        R"({"access_token":"eyJ.keyring","refresh_token":"M.keyring","expires_in":3600})");
    server.replyTo("/v1.0/me", 200, R"({"mail":"bia@contoso.com"})");
    server.replyTo(
        "/login/device/code", 200,
        R"({"device_code":"dc","user_code":"AB-CD","verification_uri":"https://github.com/login/device","expires_in":900})");
    server.replyTo("/login/oauth/access_token", 200, R"({"access_token":"gho_keyring"})");
    server.replyTo("/user", 200, R"({"login":"octo"})");
    server.replyTo("/2.0/user", 200, R"({"display_name":"Ana"})");

    ASSERT_TRUE(TestSupport::waitUntilFinished(model.connectGoogle(ConnectedAppFeature::calendar)));
    ASSERT_TRUE(TestSupport::waitUntilFinished(model.connectMicrosoft(ConnectedAppFeature::email)));
    ASSERT_TRUE(TestSupport::waitUntilFinished(model.connectGitHub()));
    auto pasted = model.connectPastedToken(ConnectedAppID::bitbucket, QStringLiteral("bb_keyring"),
                                           [] { return true; });
    ASSERT_TRUE(TestSupport::waitUntilFinished(pasted));
    // A finished future says only that the attempt is over. This tells whether the token was
    // taken, and it is read after the wait.
    ASSERT_TRUE(pasted.result().accepted);
    ASSERT_TRUE(TestSupport::waitUntilFinished(model.reload()));

    // Google and Microsoft: the account collection and the primary account's mirror.
    EXPECT_EQ(items(GoogleToken::keychainService()).size(), 2);
    EXPECT_EQ(items(MicrosoftToken::keychainService()).size(), 2);
    // Here the item is the bare token and there is exactly one, so comparing whole lists checks
    // both the count and the bytes.
    EXPECT_EQ(items(GitHubTokenStore::service()), QList<QByteArray>{"gho_keyring"});
    EXPECT_EQ(items(BitbucketTokenStore::service()), QList<QByteArray>{"bb_keyring"});
    // Refresh tokens are looked for as well as access tokens, since both have to be stored and
    // later removed.
    for (const QByteArray secret : {"ya29.keyring", "1//keyring", "eyJ.keyring", "M.keyring"})
        EXPECT_TRUE(anyItemHolds(secret)) << secret.constData();

    // Google was connected for the calendar and Microsoft for e-mail, so each list holds one card
    // and front() is the account meant.
    ASSERT_EQ(model.agendaCards().size(), 1);
    disconnectThroughItsCard(model.agendaCards().front());
    ASSERT_EQ(model.emailCards().size(), 1);
    disconnectThroughItsCard(model.emailCards().front());
    // The list is taken once before the loop, so both cards stay at hand while the disconnects
    // change the model.
    const QList<ConnectedAppCard> repositories = model.repositoryCards();
    ASSERT_EQ(repositories.size(), 2);
    for (const ConnectedAppCard& card : repositories)
        disconnectThroughItsCard(card);

    EXPECT_TRUE(items(GitHubTokenStore::service()).isEmpty());
    EXPECT_TRUE(items(BitbucketTokenStore::service()).isEmpty());
    // The search covers all four services, so a token is also noticed if it was left in the mirror
    // of the primary account or under another provider's service.
    for (const QByteArray secret :
         {"ya29.keyring", "1//keyring", "eyJ.keyring", "M.keyring", "gho_keyring", "bb_keyring"})
        EXPECT_FALSE(anyItemHolds(secret)) << secret.constData();
    // Reads once more through the credentials, for both features, though each provider was
    // connected for one. An empty result has to come from a successful read, not from an error.
    for (const ConnectedAppFeature feature :
         {ConnectedAppFeature::email, ConnectedAppFeature::calendar}) {
        EXPECT_TRUE(resultOf(credentials.tokens<GoogleToken>(feature)).isEmpty());
        EXPECT_TRUE(resultOf(credentials.tokens<MicrosoftToken>(feature)).isEmpty());
    }
}

} // namespace
