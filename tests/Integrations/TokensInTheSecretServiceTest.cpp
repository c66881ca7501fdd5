// The tokens of a real sign-in end up in the desktop's Secret Service (the keyring daemon the
// test script starts), where any client of it finds them, and nowhere in the files the run
// writes.
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Messaging/MessagingConnectionSetup.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "SignInFixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace {

// Puts the 32 hexadecimal digits of a fresh UUID after the lead, so "gho_" gives "gho_" and 32
// digits. A value found later in the keyring or in a file therefore comes from this run and not
// from one before it.
QString unique(const char* lead)
{
    return QString::fromLatin1(lead) + QUuid::createUuid().toString(QUuid::Id128);
}

// What `secret-tool search --all service <service>` prints: every item, its attributes and
// its secret.
QString secretToolSearch(const QString& service)
{
    // A process of its own reads the keyring, so what the tests see does not pass through the
    // keychain class that wrote it. The arguments go as a list, without a shell, and need no
    // quoting.
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                               QStringLiteral("service"), service});
    // A tool that does not start or takes over 30 seconds gives an empty string, in which no
    // expected token or attribute is found.
    if (!tool.waitForFinished(30000))
        return {};
    // Both streams are joined so that a check need not know which of them carries the attributes
    // and which the secret. Standard output comes first as a whole, so the order of the lines is
    // not that of a terminal.
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

// Every file under `folder` (of a size a log or preference file has) holding one of `secrets`.
QStringList filesHolding(const QString& folder, const QList<QByteArray>& secrets)
{
    QStringList found;
    // Hidden is needed to enter dot folders such as .config and .cache, where preferences and
    // caches usually live. Links are left out, so a file is read under its real path.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // The cap bounds what readAll loads into memory: a file of exactly 67,108,864 bytes is
        // still read, one byte more is passed over.
        if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        // The search is for the plain bytes. A file with two of the secrets is listed twice, which
        // does not matter to callers that compare with an empty list.
        for (const QByteArray& secret : secrets)
            if (content.contains(secret))
                found << file.fileName();
    }
    return found;
}

// Both the clearing before a test and the one after it walk this list. A service the tests write
// to has to be in it, or its items stay in the keyring and reach the next test.
const QStringList services{GoogleToken::keychainService(), MicrosoftToken::keychainService(),
                           GitHubTokenStore::service(), BitbucketTokenStore::service(),
                           MessagingConnectionStore::service()};

// Signs in against a local HTTP server while the credentials go to the real keyring. The members
// are built in the order they stand in: credentials comes last because it is made from keyring,
// defaults, clock and connections.
class TokensInTheSecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leftovers would upset the count of items below. A fatal failure here keeps the test body
        // from running, while TearDown still runs.
        for (const QString& service : services)
            ASSERT_TRUE(keyring.removeAll(service).ok());
    }
    void TearDown() override
    {
        // EXPECT rather than ASSERT, so that one service that fails to clear does not leave the
        // others uncleared.
        for (const QString& service : services)
            EXPECT_TRUE(keyring.removeAll(service).ok());
    }

    Platform::SecretServiceKeychain keyring;
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    ScriptedBrowser browser;
    // Preferences in a file of the run's own, so that the grep below reads what was written.
    QTemporaryDir folder{QDir::homePath() + QStringLiteral("/signin-XXXXXX")};
    // Has to stay below folder, which gives it its path. Members go in reverse order, so the
    // preferences object is gone before the temporary folder is deleted.
    std::unique_ptr<Platform::UserDefaults> defaults =
        Platform::UserDefaults::makeAtPath(folder.filePath(QStringLiteral("standard.json")));
    // The clock stands still unless a test moves it, so a token with an expires_in of 3600 seconds
    // does not age during the run.
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keyring, *defaults, clock, connections};
};

TEST_F(TokensInTheSecretServiceTest, SecretToolFindsEveryTokenAndNoFileHoldsOne)
{
    // Six different values, so that each token is looked for on its own and one cannot stand in
    // for another.
    const QString googleAccess = unique("ya29.");
    const QString googleRefresh = unique("1//");
    const QString microsoftAccess = unique("eyJ.");
    const QString microsoftRefresh = unique("M.R3_");
    const QString gitHub = unique("gho_");
    const QString bitbucket = unique("ATBB");
    const QUrl base = server.baseUrl();
    // The two-argument form of arg fills %1 and %2 in one pass, so the text of the first token is
    // not searched for a place marker.
    server.replyTo("/token", 200,
                   QStringLiteral(R"({"access_token":"%1","refresh_token":"%2","expires_in":3600})")
                       .arg(googleAccess, googleRefresh)
                       .toUtf8());
    server.replyTo("/v1/userinfo", 200, R"({"email":"ana@example.com"})");
    // The token path differs from the "/token" above, which lets one server answer both providers
    // with different tokens.
    server.replyTo("/common/oauth2/v2.0/token", 200,
                   QStringLiteral(R"({"access_token":"%1","refresh_token":"%2","expires_in":3600})")
                       .arg(microsoftAccess, microsoftRefresh)
                       .toUtf8());
    server.replyTo("/v1.0/me", 200, R"({"mail":"bia@contoso.com"})");
    GoogleConfig::saveClientID(*defaults, QStringLiteral("123-abc.apps.googleusercontent.com"));
    MicrosoftOAuthConfig::saveClientID(*defaults,
                                       QStringLiteral("0d6f9a4e-3b7c-4c1a-9f2e-8a5b6c7d8e9f"));

    // Every endpoint of both providers is the local server's base address, so the sign-ins get the
    // replies prepared above.
    GoogleAuth google({transport, browser, credentials, *defaults, clock,
                       GoogleEndpoints{base, base, base, base, base}});
    MicrosoftAuth microsoft(
        {transport, browser, credentials, *defaults, clock, MicrosoftEndpoints{base, base}});
    // These four steps are fatal on failure, because the lookups below mean nothing unless the
    // tokens were stored.
    ASSERT_TRUE(resultOf(google.connect(ConnectedAppFeature::calendar)).ok());
    ASSERT_TRUE(resultOf(microsoft.connect(ConnectedAppFeature::email)).ok());
    ASSERT_TRUE(resultOf(credentials.saveGitHubToken(gitHub)));
    ASSERT_TRUE(resultOf(credentials.saveBitbucketToken(bitbucket)));

    const QString googleItems = secretToolSearch(GoogleToken::keychainService());
    EXPECT_TRUE(googleItems.contains(QStringLiteral("attribute.account = oauth.accounts")));
    // The line break ends the match. Without it the check would already pass on "oauth.accounts",
    // which the line before looks for, and would not show that a second item exists.
    EXPECT_TRUE(googleItems.contains(QStringLiteral("attribute.account = oauth\n")));
    EXPECT_TRUE(googleItems.contains(googleAccess) && googleItems.contains(googleRefresh));
    const QString microsoftItems = secretToolSearch(MicrosoftToken::keychainService());
    EXPECT_TRUE(microsoftItems.contains(QStringLiteral("attribute.account = oauth.accounts")));
    EXPECT_TRUE(microsoftItems.contains(microsoftAccess) &&
                microsoftItems.contains(microsoftRefresh));
    const QString gitHubItems = secretToolSearch(GitHubTokenStore::service());
    EXPECT_TRUE(gitHubItems.contains(QStringLiteral("attribute.account = pat")));
    EXPECT_TRUE(gitHubItems.contains(gitHub));
    const QString bitbucketItems = secretToolSearch(BitbucketTokenStore::service());
    EXPECT_TRUE(bitbucketItems.contains(QStringLiteral("attribute.account = token")));
    EXPECT_TRUE(bitbucketItems.contains(bitbucket));

    // The preferences were written (the connection dates), and hold no token.
    EXPECT_TRUE(defaults->contains(QStringLiteral("connectedApp.connectedAt.google")));
    // The file has to be on disk before the search below: finding no token in preferences that
    // were not written would prove nothing.
    ASSERT_TRUE(QFile::exists(defaults->filePath()));
    const QList<QByteArray> secrets{googleAccess.toUtf8(),    googleRefresh.toUtf8(),
                                    microsoftAccess.toUtf8(), microsoftRefresh.toUtf8(),
                                    gitHub.toUtf8(),          bitbucket.toUtf8()};
    // The run's home (preferences, caches, the app's folder) and CTest's logs of the run.
    for (const QString& where :
         {QDir::homePath(), QDir::current().absoluteFilePath("../../Testing")}) {
        // Names the folder in a failure. The second one is relative to the working directory, so
        // it depends on where the test is started.
        SCOPED_TRACE(where.toStdString());
        // Comparing lists, not just emptiness, prints the paths of the offending files on failure.
        EXPECT_EQ(filesHolding(where, secrets), QStringList());
    }
}

// A Discord bot validated against the local server lands in the owner's one item, where
// secret-tool finds it with its token, and nowhere else; its removal takes the item away.
TEST_F(TokensInTheSecretServiceTest, AMessagingConnectionIsTheOwnersItemAndGoesWithItsRemoval)
{
    const QString botToken = unique("MTA.");
    server.replyTo("/api/v10/users/@me", 200,
                   R"({"id":"1100223344556677","username":"orv-bot","bot":true})");
    // The same ID as the applicationID put in the form below; change them together.
    server.replyTo("/api/v10/oauth2/applications/@me", 200, R"({"id":"998877665544332211"})");
    MessagingConnectionSetup setup(
        {{}, credentials, transport, *defaults, clock, server.baseUrl(), server.baseUrl()},
        MessagingProvider::discord);
    // Stays empty until the connected signal arrives. The wait below tells only that the attempt
    // ended; this value tells that it succeeded, and otherwise the setup's error message is
    // printed.
    std::optional<MessagingConnection> stored;
    QObject::connect(&setup, &MessagingConnectionSetup::connected,
                     [&stored](const MessagingConnection& connection) { stored = connection; });
    MessagingSetupForm form;
    form.applicationID = QStringLiteral("998877665544332211");
    form.secret = botToken;
    form.didAuthorizeConnection = true;
    ASSERT_TRUE(TestSupport::waitUntilFinished(setup.connect(form)));
    ASSERT_TRUE(stored) << setup.errorMessage().value_or(QString()).toStdString();

    const QUuid owner = MessagingProfileScope::currentOwnerID(*defaults);
    const QString items = secretToolSearch(MessagingConnectionStore::service());
    // The account attribute is the owner's UUID in lower case without braces, so the item is tied
    // to the owner and not to the bot.
    EXPECT_TRUE(items.contains(QStringLiteral("attribute.account = ") +
                               owner.toString(QUuid::WithoutBraces).toLower()));
    EXPECT_TRUE(items.contains(botToken));
    // One account line stands for one item, so a count of 1 rules out a second item under this
    // service.
    EXPECT_EQ(items.count(QStringLiteral("attribute.account = ")), 1);
    ASSERT_TRUE(QFile::exists(defaults->filePath()));
    for (const QString& where :
         {QDir::homePath(), QDir::current().absoluteFilePath("../../Testing")}) {
        SCOPED_TRACE(where.toStdString());
        EXPECT_EQ(filesHolding(where, {botToken.toUtf8()}), QStringList());
    }

    // The removal is checked from both sides: secret-tool no longer shows the token, and the
    // store's own reading gives the owner no connection.
    EXPECT_TRUE(MessagingConnectionStore::remove(keyring, stored->id, owner));
    EXPECT_FALSE(secretToolSearch(MessagingConnectionStore::service()).contains(botToken));
    EXPECT_TRUE(MessagingConnectionStore::connections(keyring, owner).isEmpty());
}

} // namespace
