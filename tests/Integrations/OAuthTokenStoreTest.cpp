/*
 * Exercises the storage of OAuth tokens at two levels: the Google and Microsoft stores working
 * directly on the keychain, and the asynchronous `credentials` above them, which also keeps
 * connection dates and revisions. A store keeps its collection in the item "oauth.accounts" and a
 * single token in the item "oauth", which follows the primary account and from which a missing or
 * unreadable collection is rebuilt. Tests write and read those items directly to see what really
 * reached the keychain. Revisions are checked by taking a snapshot first and asking later whether
 * it is still current.
 */
#include "Integrations/OAuth/OAuthTokenStore.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "SignInFixture.h"

#include <QJsonDocument>

namespace {

const QDateTime expiry = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

// A feature of nullopt stands for a token from before features existed.
GoogleToken google(const QString& email, std::optional<ConnectedAppFeature> feature)
{
    return {
        QStringLiteral("at-") + email, QStringLiteral("rt"), email, expiry, feature, std::nullopt};
}

// Has no refresh token, and uses the address as display name as well.
MicrosoftToken microsoft(const QString& email, std::optional<ConnectedAppFeature> feature)
{
    return {
        QStringLiteral("at-") + email, std::nullopt, email, email, expiry, feature, std::nullopt};
}

// Shows tokens as "address:feature" in their given order. A token without a feature is shown as
// email, so ":email" alone does not prove that a feature was stored.
template <class Token> QStringList emails(const QList<Token>& tokens)
{
    QStringList found;
    for (const Token& token : tokens)
        found << token.email + QLatin1Char(':') +
                     rawValue(token.feature.value_or(ConnectedAppFeature::email));
    return found;
}

class OAuthTokenStoreTest : public SignInFixture {
protected:
    // Both stores share one keychain and are kept apart by service name alone.
    GoogleTokenStore googleStore{keychain, GoogleToken::keychainService()};
    MicrosoftTokenStore microsoftStore{keychain, MicrosoftToken::keychainService()};

    // An absent item reads as empty bytes, so this cannot tell a missing item from an empty one.
    QByteArray item(const QString& service, const QString& account)
    {
        return keychain.read(service, account).value().value_or(QByteArray());
    }
};

TEST_F(OAuthTokenStoreTest, AnOlderSingleTokenBecomesTheCollectionOnFirstRead)
{
    // Reading an empty store must not create the collection; the check below looks at the keychain
    // itself.
    EXPECT_TRUE(googleStore.tokens(ConnectedAppFeature::calendar).isEmpty());
    EXPECT_TRUE(
        item(GoogleToken::keychainService(), "oauth.accounts").isEmpty()); // nothing written
    const GoogleToken legacy = google(QStringLiteral("Ana@x.com"), ConnectedAppFeature::email);
    ASSERT_TRUE(
        keychain
            .write(GoogleToken::keychainService(), "oauth", QJsonDocument(legacy.toJson()).toJson())
            .ok());
    // The older token is marked email, yet a calendar read finds it: the single item served both
    // features, so it is split into one token for each.
    const auto calendar = googleStore.tokens(ConnectedAppFeature::calendar);
    ASSERT_EQ(calendar.size(), 1);
    EXPECT_EQ(calendar.front().feature, ConnectedAppFeature::calendar);
    const auto stored = googleStore.tokenCollection();
    EXPECT_EQ(stored.primaryEmail, QStringLiteral("Ana@x.com"));
    EXPECT_EQ(emails(stored.tokens), (QStringList{"Ana@x.com:email", "Ana@x.com:calendar"}));
    // The older item stays after the move, and the last step of this test rebuilds the collection
    // from it.
    EXPECT_FALSE(item(GoogleToken::keychainService(), "oauth").isEmpty());

    // Tokens from before features are split in place, and written back so.
    GoogleTokenCollection older;
    // Only the token without a feature is split. The one already marked calendar stays single, so
    // two tokens become three.
    older.tokens = {google("a@x.com", std::nullopt),
                    google("b@x.com", ConnectedAppFeature::calendar)};
    ASSERT_TRUE(
        keychain.write(GoogleToken::keychainService(), "oauth.accounts", older.encode()).ok());
    EXPECT_EQ(emails(googleStore.tokenCollection().tokens),
              (QStringList{"a@x.com:email", "a@x.com:calendar", "b@x.com:calendar"}));
    // Decodes the keychain item directly, because the check above would also pass if the split
    // existed only in memory.
    EXPECT_EQ(
        emails(GoogleTokenCollection::decode(item(GoogleToken::keychainService(), "oauth.accounts"))
                   ->tokens),
        (QStringList{"a@x.com:email", "a@x.com:calendar", "b@x.com:calendar"}));

    // A document with an unknown feature does not decode: the older item rebuilds it.
    ASSERT_TRUE(
        keychain
            .write(
                GoogleToken::keychainService(), "oauth.accounts",
                R"({"tokens":[{"accessToken":"a","refreshToken":"r","email":"z@x.com","expiresAt":1,"feature":"chat"}]})")
            .ok());
    EXPECT_EQ(googleStore.tokenCollection().primaryEmail, QStringLiteral("Ana@x.com"));
}

TEST_F(OAuthTokenStoreTest, SavesOneTokenPerAccountAndFeatureWithAPrimary)
{
    // Saved in reverse alphabetical order, so that a sorted result cannot come from insertion
    // order.
    for (const char* email : {"c@x.com", "b@x.com", "a@x.com"})
        ASSERT_TRUE(
            googleStore.save(google(email, std::nullopt), ConnectedAppFeature::email, false));
    ASSERT_TRUE(
        googleStore.save(google("B@X.com", ConnectedAppFeature::email), std::nullopt, true));
    // Google lists the primary first and the others by address: B, a, c.
    EXPECT_EQ(emails(googleStore.tokens(ConnectedAppFeature::email)),
              (QStringList{"B@X.com:email", "a@x.com:email", "c@x.com:email"}));
    // The collection itself keeps the order of saving. The replaced token stays in the middle and
    // takes the new spelling.
    EXPECT_EQ(emails(googleStore.tokenCollection().tokens),
              (QStringList{"c@x.com:email", "B@X.com:email", "a@x.com:email"}));
    // An empty address asks for the primary, just as nullopt does further down.
    EXPECT_EQ(googleStore.token(QString(), ConnectedAppFeature::email)->email,
              QStringLiteral("B@X.com"));
    // A named account that is unknown gives nothing; falling back to the primary would hand out
    // another person's token.
    EXPECT_EQ(googleStore.token(QStringLiteral("nobody@x.com"), ConnectedAppFeature::email),
              std::nullopt);
    EXPECT_EQ(googleStore.token(QStringLiteral("a@x.com"), ConnectedAppFeature::calendar),
              std::nullopt);
    EXPECT_EQ(GoogleToken::fromJson(
                  QJsonDocument::fromJson(item(GoogleToken::keychainService(), "oauth")).object())
                  ->email,
              QStringLiteral("B@X.com"));

    // Microsoft orders by e-mail alone, the capital A before the lower-case b.
    ASSERT_TRUE(microsoftStore.save(microsoft("b@x.com", ConnectedAppFeature::calendar),
                                    std::nullopt, true));
    ASSERT_TRUE(microsoftStore.save(microsoft("Ann@x.com", ConnectedAppFeature::calendar),
                                    std::nullopt, false));
    EXPECT_EQ(emails(microsoftStore.tokens(ConnectedAppFeature::calendar)),
              (QStringList{"Ann@x.com:calendar", "b@x.com:calendar"}));
    // Ann is listed first but b is primary, so this lookup goes by the primary mark and not by
    // list order.
    EXPECT_EQ(microsoftStore.token(std::nullopt, ConnectedAppFeature::calendar)->email,
              QStringLiteral("b@x.com"));
}

// One account holds two features here, to separate removing a token from removing an account.
TEST_F(OAuthTokenStoreTest, RemovingMovesThePrimaryAndTheMirror)
{
    ASSERT_TRUE(
        microsoftStore.save(microsoft("a@x.com", ConnectedAppFeature::email), std::nullopt, true));
    ASSERT_TRUE(microsoftStore.save(microsoft("a@x.com", ConnectedAppFeature::calendar),
                                    std::nullopt, true));
    ASSERT_TRUE(microsoftStore.save(microsoft("b@x.com", ConnectedAppFeature::calendar),
                                    std::nullopt, false));
    // Found despite the capital A. The account still has its calendar token, so it remains
    // primary.
    ASSERT_TRUE(microsoftStore.remove(QStringLiteral("A@x.com"), ConnectedAppFeature::email));
    EXPECT_EQ(microsoftStore.tokenCollection().primaryEmail, QStringLiteral("a@x.com"));
    // This was the account's last token, so the primary passes to the remaining account and the
    // single item is rewritten for it.
    ASSERT_TRUE(microsoftStore.remove(QStringLiteral("a@x.com"), ConnectedAppFeature::calendar));
    EXPECT_EQ(microsoftStore.tokenCollection().primaryEmail, QStringLiteral("b@x.com"));
    EXPECT_TRUE(item(MicrosoftToken::keychainService(), "oauth").contains("b@x.com"));
    ASSERT_TRUE(microsoftStore.remove(QStringLiteral("b@x.com"), ConnectedAppFeature::calendar));
    EXPECT_EQ(microsoftStore.tokenCollection().primaryEmail, std::nullopt);
    EXPECT_TRUE(microsoftStore.tokenCollection().tokens.isEmpty());
    // With no account left the item is deleted rather than emptied: a left-over token there would
    // be taken for an older one and bring the account back.
    EXPECT_EQ(keychain.read(MicrosoftToken::keychainService(), "oauth").value(), std::nullopt);
    EXPECT_TRUE(microsoftStore.clear());
    EXPECT_TRUE(microsoftStore.clear()); // nothing left is still success
}

// A revision tells work in progress that its connection has changed since it began. Removing and
// clearing raise it, while saving a Google token does not.
TEST_F(OAuthTokenStoreTest, TheAsyncSideRaisesRevisionsAndKeepsConnectionDates)
{
    auto& registry = connections;
    const auto key = ConnectedAppConnectionKey::of(ConnectedAppID::google, "ana@x.com",
                                                   ConnectedAppFeature::calendar);
    // Must be taken before the save, since isCurrent compares this snapshot with the revision at
    // the time of the question.
    const auto beforeSave = registry.snapshot(key);
    ASSERT_TRUE(resultOf(
        credentials.save(google(" Ana@x.com", ConnectedAppFeature::calendar), std::nullopt, true)));
    EXPECT_TRUE(registry.isCurrent(beforeSave)); // the sign-in raises it, not the save
    // The key has the address in lower case but with its leading space, while the lookups by
    // account ignore such spaces.
    EXPECT_TRUE(defaults->contains("connectedApp.connectedAt.google. ana@x.com"));
    EXPECT_TRUE(defaults->contains("connectedApp.connectedAt.google"));
    ASSERT_TRUE(resultOf(credentials.remove<GoogleToken>(QStringLiteral("ANA@x.com "),
                                                         ConnectedAppFeature::calendar)));
    EXPECT_FALSE(registry.isCurrent(beforeSave));
    // A fresh snapshot is needed, as the removal has already outdated the first one. clear() names
    // no account and still has to outdate this one.
    const auto beforeClear = registry.snapshot(key);
    ASSERT_TRUE(resultOf(credentials.clear<GoogleToken>()));
    EXPECT_FALSE(registry.isCurrent(beforeClear));
    EXPECT_FALSE(defaults->contains("connectedApp.connectedAt.google"));

    // GitHub has one token for the whole provider, so its key has neither address nor feature.
    const ConnectedAppConnectionKey github{ConnectedAppID::github, QString(), std::nullopt};
    const auto beforeToken = registry.snapshot(github);
    // Pasted text is trimmed before storing. Unlike the Google save above, this one raises the
    // revision itself.
    ASSERT_TRUE(resultOf(credentials.saveGitHubToken(QStringLiteral("  gho_pasted\n"))));
    EXPECT_FALSE(registry.isCurrent(beforeToken));
    EXPECT_EQ(resultOf(credentials.gitHubToken()), QStringLiteral("gho_pasted"));
    EXPECT_TRUE(defaults->contains("connectedApp.connectedAt.github"));
    // Saving a blank token works as a removal: the token and its connection date both go.
    ASSERT_TRUE(resultOf(credentials.saveGitHubToken(QStringLiteral(" "))));
    EXPECT_EQ(resultOf(credentials.gitHubToken()), std::nullopt);
    EXPECT_FALSE(defaults->contains("connectedApp.connectedAt.github"));
    ASSERT_TRUE(resultOf(credentials.saveBitbucketToken(QStringLiteral("ATBB\n"))));
    EXPECT_EQ(resultOf(credentials.bitbucketToken()), QStringLiteral("ATBB"));
    const auto beforeBitbucketClear = registry.snapshot({ConnectedAppID::bitbucket, {}, {}});
    ASSERT_TRUE(resultOf(credentials.clearBitbucketToken()));
    // Clearing again with nothing stored still succeeds, so callers need not look first.
    ASSERT_TRUE(resultOf(credentials.clearBitbucketToken()));
    EXPECT_FALSE(registry.isCurrent(beforeBitbucketClear));
}

} // namespace
