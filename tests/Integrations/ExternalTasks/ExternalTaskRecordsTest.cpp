/*
 * Pins down the rules of the small value types that identify external accounts, tasks, page
 * cursors and web origins. Their factories trim and check the input and return an empty optional
 * when it is refused, so a value that exists has passed the checks. Storage keys are built from
 * these values, and a scoped key nests the keys of its two parts. Reading from JSON applies the
 * same checks but answers with an error text instead of an empty optional.
 */
#include "Integrations/ExternalTasks/ExternalTaskConfirmedProviderIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"
#include "Integrations/ExternalTasks/ExternalTaskScopedIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskTrustedWebOrigin.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace ExternalTaskRecordsTestCases {

using Provider = ExternalTaskProvider;

// For valid accounts alone: a blank one gives an empty optional, which is dereferenced here
// without a check.
ExternalTaskConnectionScope scope(Provider provider, const QString& account)
{
    return *ExternalTaskConnectionScope::make(provider, account);
}

TEST(ExternalTaskRecordsTest, KeysCarryTheByteLengthOfEveryPart)
{
    const auto identity = ExternalTaskRemoteIdentity::make(Provider::jira, QStringLiteral(" w1 "),
                                                           QStringLiteral("42\n"));
    ASSERT_TRUE(identity);
    // The parts are trimmed before they are measured: " w1 " becomes "2:w1" and "42\n" becomes
    // "2:42".
    EXPECT_EQ(identity->storageKey(), QStringLiteral("4:jira2:w12:42"));
    EXPECT_EQ(scope(Provider::jira, QStringLiteral("u7")).storageKey(),
              QStringLiteral("4:jira2:u7"));
    const auto scoped =
        ExternalTaskScopedIdentity::make(scope(Provider::jira, QStringLiteral("u7")), *identity);
    ASSERT_TRUE(scoped);
    // The two inner keys are parts in their own right. "4:jira2:u7" is 10 bytes long and
    // "4:jira2:w12:42" is 14, hence the prefixes "10:" and "14:".
    EXPECT_EQ(scoped->storageKey(), QStringLiteral("10:4:jira2:u714:4:jira2:w12:42"));
    // This pair shows why the lengths are needed. Workspace "a1" with task "2" and workspace "a"
    // with task "12" would both join to "a12"; the lengths keep the keys apart.
    EXPECT_EQ(
        ExternalTaskRemoteIdentity::make(Provider::jira, QStringLiteral("a1"), QStringLiteral("2"))
            ->storageKey(),
        QStringLiteral("4:jira2:a11:2"));
    EXPECT_EQ(
        ExternalTaskRemoteIdentity::make(Provider::jira, QStringLiteral("a"), QStringLiteral("12"))
            ->storageKey(),
        QStringLiteral("4:jira1:a2:12"));
    // Lengths count UTF-8 bytes, not characters: "ação" has 4 letters, but "ç" and "ã" take two
    // bytes each, which makes 6.
    EXPECT_EQ(ExternalTaskRemoteIdentity::make(Provider::asana, QStringLiteral("ação"),
                                               QStringLiteral("1"))
                  ->storageKey(),
              QStringLiteral("5:asana6:ação1:1"));

    EXPECT_FALSE(ExternalTaskRemoteIdentity::make(Provider::jira, QStringLiteral("   "),
                                                  QStringLiteral("1")));
    EXPECT_FALSE(ExternalTaskConnectionScope::make(Provider::jira, QStringLiteral(" \n")));
    // Both halves are valid alone; the pair is refused because the scope is Asana's and the
    // identity is Jira's.
    EXPECT_FALSE(
        ExternalTaskScopedIdentity::make(scope(Provider::asana, QStringLiteral("u7")), *identity));
}

TEST(ExternalTaskRecordsTest, StoredIdentitiesAreValidatedLikeNewOnes)
{
    const auto identity = *ExternalTaskScopedIdentity::make(
        scope(Provider::jira, QStringLiteral("u7")),
        *ExternalTaskRemoteIdentity::make(Provider::jira, QStringLiteral("w1"),
                                          QStringLiteral("42")));
    // The round trip has to give back an equal value, or stored tasks would no longer match
    // freshly imported ones.
    const auto readBack = ExternalTaskScopedIdentity::fromJson(identity.toJson());
    ASSERT_TRUE(readBack.ok()) << readBack.error().toStdString();
    EXPECT_EQ(readBack.value(), identity);

    // The expected texts are exact, including the key in front. A blank workspace is reported
    // under "taskID", since the message covers the identity as a whole. An unknown provider name
    // is reported without such a key.
    const struct {
        const char* json;
        QString error;
    } refused[] = {
        {R"({"connectionScope":{"provider":"jira","remoteAccountID":"u7"},
            "remoteIdentity":{"provider":"jira","workspaceID":"  ","taskID":"42"}})",
         QStringLiteral("taskID: External task identity is incomplete.")},
        {R"({"connectionScope":{"provider":"jira","remoteAccountID":" "},
            "remoteIdentity":{"provider":"jira","workspaceID":"w1","taskID":"42"}})",
         QStringLiteral("remoteAccountID: External task connection scope is incomplete.")},
        {R"({"connectionScope":{"provider":"asana","remoteAccountID":"u7"},
            "remoteIdentity":{"provider":"jira","workspaceID":"w1","taskID":"42"}})",
         QStringLiteral("remoteIdentity: Connection and remote task providers do not match.")},
        {R"({"connectionScope":{"provider":"trello","remoteAccountID":"u7"},
            "remoteIdentity":{"provider":"jira","workspaceID":"w1","taskID":"42"}})",
         QStringLiteral("Cannot initialize ExternalTaskProvider from \"trello\".")},
        {R"({"connectionScope":{"provider":"jira","remoteAccountID":"u7"}})",
         QStringLiteral("No value associated with key \"remoteIdentity\".")},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.json);
        // QJsonDocument gives an empty object for text it can't parse, so a typing slip in a row
        // shows up as a different error text, not as a crash.
        const auto decoded =
            ExternalTaskScopedIdentity::fromJson(QJsonDocument::fromJson(row.json).object());
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), row.error);
    }
}

TEST(ExternalTaskRecordsTest, CursorsHoldOneToFourThousandNinetySixBytes)
{
    const auto account = scope(Provider::jira, QStringLiteral("u7"));
    // An "a" is one byte, so 4096 of them sit exactly on the limit and 4097 are the first length
    // refused.
    EXPECT_TRUE(ExternalTaskPageCursor::make(account, QString(4096, QLatin1Char('a'))));
    EXPECT_FALSE(ExternalTaskPageCursor::make(account, QString(4097, QLatin1Char('a'))));
    EXPECT_FALSE(ExternalTaskPageCursor::make(account, QStringLiteral("   ")));
    EXPECT_EQ(ExternalTaskPageCursor::make(account, QStringLiteral(" abc "))->value(),
              QStringLiteral("abc"));
}

TEST(ExternalTaskRecordsTest, TrustedOriginsAreBareHttpsOrigins)
{
    const auto origin = [](const char* url) {
        return ExternalTaskTrustedWebOrigin::fromUrl(QUrl(QString::fromLatin1(url)));
    };
    // Must come first: two empty optionals compare equal, so the next comparison would also pass
    // if both addresses were refused.
    ASSERT_TRUE(origin("https://acme.atlassian.net"));
    // Letter case in the host, the default port 443 and a lone trailing slash do not make a
    // different origin.
    EXPECT_EQ(origin("https://ACME.atlassian.net:443/"), origin("https://acme.atlassian.net"));
    // Equal origins need equal hashes, or a hash-based set could hold the same origin twice and
    // miss it on lookup.
    EXPECT_EQ(qHash(*origin("https://acme.atlassian.net:443/")),
              qHash(*origin("https://acme.atlassian.net")));
    // A port other than the default is part of the origin, so 8443 makes a different one.
    EXPECT_NE(origin("https://acme.atlassian.net:8443"), origin("https://acme.atlassian.net"));
    EXPECT_EQ(origin("https://acme.atlassian.net:8443")->port(), 8443);
    // Each address has one thing too many or wrong: the scheme, a query, a fragment, a user name,
    // a path, and last a script instead of a web address.
    for (const char* refused : {"http://acme.atlassian.net", "https://acme.atlassian.net/?a=1",
                                "https://acme.atlassian.net/#x", "https://ana@acme.atlassian.net",
                                "https://acme.atlassian.net/jira", "javascript:alert(1)"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(origin(refused));
    }
}

TEST(ExternalTaskRecordsTest, ConfirmedIdentitiesAreTrimmedAndNormalised)
{
    // The account is trimmed but otherwise kept, while the e-mail is lowercased, so two spellings
    // of one address compare equal.
    const auto identity = ExternalTaskConfirmedProviderIdentity::make(
        Provider::asana, QStringLiteral("  123 "), QStringLiteral("ANA@Exemplo.com"));
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->remoteAccountID, QStringLiteral("123"));
    EXPECT_EQ(identity->confirmedEmail, QStringLiteral("ana@exemplo.com"));
    EXPECT_FALSE(ExternalTaskConfirmedProviderIdentity::make(Provider::asana, QStringLiteral("  "),
                                                             QStringLiteral("ana@exemplo.com")));
    // The account is valid here; the e-mail is what fails, as it has no "@".
    EXPECT_FALSE(ExternalTaskConfirmedProviderIdentity::make(Provider::asana, QStringLiteral("1"),
                                                             QStringLiteral("ana.exemplo.com")));
}

} // namespace ExternalTaskRecordsTestCases
