/*
 * Checks the bookkeeping around connected accounts: when a remembered connection state goes stale,
 * which scopes a grant proves, whether the system calendar shows, and when an account was first
 * connected. Work that may finish late takes a snapshot from a lifecycle first and asks later if
 * it is still current; a connect or disconnect in between makes the answer no. The preference and
 * date tests each run over their own in-memory defaults. The last test ties the identifiers to
 * their stored text.
 */
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/Connections/ConnectedAppsQA.h"
#include "Integrations/Connections/OAuthScopeProof.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// An account not seen before.
QString freshAccount()
{
    // The UUID keeps accounts of different tests apart. The fixed domain has letters, so toUpper()
    // is sure to give a different string.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@example.com");
}

TEST(ConnectedAppLifecycleTest, ABumpMakesOnlyItsOwnKeysSnapshotsStale)
{
    ConnectedAppLifecycle registry;
    const QString ana = freshAccount();
    const auto email =
        ConnectedAppConnectionKey::of(ConnectedAppID::google, ana, ConnectedAppFeature::email);
    const auto calendar =
        ConnectedAppConnectionKey::of(ConnectedAppID::google, ana, ConnectedAppFeature::calendar);
    const auto other = ConnectedAppConnectionKey::of(ConnectedAppID::google, freshAccount(),
                                                     ConnectedAppFeature::email);
    // A key without a feature is a key of its own and not a wildcard that equals the e-mail key.
    const auto noFeature = ConnectedAppConnectionKey::of(ConnectedAppID::google, ana, std::nullopt);
    EXPECT_EQ(registry.snapshot(email).revision, 0u);
    EXPECT_NE(noFeature, email);

    const auto emailBefore = registry.snapshot(email);
    // Taken by provider and feature alone, before an account is known. The account is named only
    // when the snapshot is checked.
    const auto auth =
        registry.authorizationSnapshot(ConnectedAppID::google, ConnectedAppFeature::email);
    // The spy has to exist before the first didConnect, as it records only signals sent after it
    // was made. The three connects below account for the three signals expected.
    QSignalSpy posted(&Platform::NotificationCenter::defaultCenter(),
                      &Platform::NotificationCenter::posted);
    registry.didConnect(calendar);
    registry.didConnect(other);
    EXPECT_TRUE(registry.isCurrent(emailBefore));
    // The account is trimmed and its case ignored here, so the padded upper-case form finds the
    // same key. The calendar connect of this account left the e-mail feature alone.
    EXPECT_TRUE(
        registry.isCurrent(auth, QStringLiteral("  ") + ana.toUpper() + QStringLiteral("\n")));
    registry.didConnect(email);
    EXPECT_FALSE(registry.isCurrent(emailBefore));
    EXPECT_FALSE(registry.isCurrent(auth, ana));
    // The connection snapshot is derived after the bump but from the earlier authorization, so it
    // carries the old state and is stale from the start.
    EXPECT_FALSE(registry.isCurrent(registry.connectionSnapshot(auth, ana.toUpper())));
    ASSERT_EQ(posted.size(), 3);
    EXPECT_EQ(posted.front().front().toString(), ConnectedAppLifecycle::didChangeNotification);

    // The key is compared exactly by isCurrent(_, for:).
    const auto now = registry.snapshot(email);
    EXPECT_TRUE(registry.isCurrent(now, email));
    // The account is written straight into the copied key, without going through of(). Unlike the
    // authorization check above, this comparison doesn't fold case, so the upper-case key fails
    // though the snapshot itself is current.
    auto upper = email;
    upper.account = ana.toUpper();
    EXPECT_FALSE(registry.isCurrent(now, upper));
}

TEST(ConnectedAppLifecycleTest, ASnapshotIsCheckedAgainstTheLifecycleItWasTakenFromAlone)
{
    ConnectedAppLifecycle mine;
    ConnectedAppLifecycle other;
    const auto key = ConnectedAppConnectionKey::of(ConnectedAppID::google, freshAccount(),
                                                   ConnectedAppFeature::calendar);
    // Both snapshots are later asked without naming a registry, so each has to find its way back
    // to mine. The same changes made on other leave them current.
    const auto snapshot = mine.snapshot(key);
    const auto jira = mine.authorizationSnapshot(ConnectedAppID::jira);
    other.didConnect(key);
    other.didDisconnect(ConnectedAppID::jira);
    EXPECT_TRUE(snapshot.isCurrent());
    EXPECT_TRUE(jira.isCurrent(QStringLiteral("u7")));
    mine.didConnect(key);
    // A disconnect without an account reaches the Jira snapshot for an account such as u7 that was
    // never connected here.
    mine.didDisconnect(ConnectedAppID::jira);
    EXPECT_FALSE(snapshot.isCurrent());
    EXPECT_FALSE(jira.isCurrent(QStringLiteral("u7")));
    // A default-made snapshot belongs to no lifecycle and has to answer false, so a forgotten
    // assignment can't pass as current.
    EXPECT_FALSE(ConnectedAppLifecycle::Snapshot{}.isCurrent()) << "taken from no lifecycle";
    EXPECT_FALSE(ConnectedAppLifecycle::AccountAuthorizationSnapshot{}.isCurrent(QString()));
}

TEST(ConnectedAppLifecycleTest, ADisconnectOfTheProviderMakesAllItsSnapshotsStale)
{
    ConnectedAppLifecycle registry;
    const auto google = ConnectedAppConnectionKey::of(ConnectedAppID::google, freshAccount(),
                                                      ConnectedAppFeature::calendar);
    const auto microsoft = ConnectedAppConnectionKey::of(ConnectedAppID::microsoft, freshAccount(),
                                                         ConnectedAppFeature::calendar);
    const auto googleSnapshot = registry.snapshot(google);
    const auto googleAuth =
        registry.authorizationSnapshot(ConnectedAppID::google, ConnectedAppFeature::email);
    const auto microsoftSnapshot = registry.snapshot(microsoft);
    registry.didDisconnect(ConnectedAppID::google);
    EXPECT_FALSE(registry.isCurrent(googleSnapshot));
    // The account is new to the registry, yet the authorization is stale: the disconnect covers
    // the whole provider, with accounts and features it has no record of.
    EXPECT_FALSE(registry.isCurrent(googleAuth, freshAccount()));
    EXPECT_TRUE(registry.isCurrent(microsoftSnapshot));

    using Batch = ConnectedAppLifecycle::ResultBatch<int>;
    // The batch with 3 was taken before the Google disconnect and is dropped whole. The one with 4
    // has a snapshot taken after it and stays, so the result is 1, 2, 4 in the order of the
    // batches.
    EXPECT_EQ(registry.currentValues(QList<Batch>{{microsoftSnapshot, {1, 2}},
                                                  {googleSnapshot, {3}},
                                                  {registry.snapshot(google), {4}}}),
              (QList<int>{1, 2, 4}));
    EXPECT_TRUE(registry.currentValues(QList<Batch>{}).isEmpty());
    const QHash<ConnectedAppConnectionKey, ConnectedAppLifecycle::HealthIssue> issues{
        {google, {QStringLiteral("stale"), googleSnapshot}},
        {microsoft, {QStringLiteral("current"), microsoftSnapshot}}};
    EXPECT_EQ(registry.currentHealthIssues(issues).keys(), QList{microsoft});
}

TEST(OAuthScopeProofTest, KeepsEachScopeOnceInOrder)
{
    // Scopes are compared without regard to case and the first spelling is kept, so mail.read is
    // dropped after Mail.Read. The double space doesn't produce an empty scope.
    EXPECT_EQ(OAuthScopeProof::parse(QStringLiteral("openid  Mail.Read mail.read\tUser.Read")),
              (QStringList{"openid", "Mail.Read", "User.Read"}));
    EXPECT_EQ(OAuthScopeProof::parse(QStringLiteral("a\nb")), (QStringList{"a", "b"}));
    // Text with no scope in it gives nullopt and not an empty list, the same as no text at all.
    EXPECT_EQ(OAuthScopeProof::parse(QString()), std::nullopt);
    EXPECT_EQ(OAuthScopeProof::parse(QStringLiteral(" \t\n")), std::nullopt);
    EXPECT_EQ(OAuthScopeProof::parse(std::nullopt), std::nullopt);
}

TEST(SystemCalendarConnectionPreferencesTest, TheUsersChoiceOverridesTheSystemPermission)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    SystemCalendarConnectionPreferences preferences(*defaults);
    // With nothing stored the permission decides. Once a choice is stored it wins both ways: false
    // hides the calendar despite the permission, and true shows it without one.
    EXPECT_TRUE(preferences.shouldDisplay(true));
    EXPECT_FALSE(preferences.shouldDisplay(false));
    EXPECT_TRUE(preferences.setEnabled(false));
    EXPECT_FALSE(preferences.shouldDisplay(true));
    EXPECT_TRUE(preferences.setEnabled(true));
    EXPECT_TRUE(preferences.shouldDisplay(false));
    // Text in place of the stored flag doesn't count as switched on. With the permission false the
    // calendar is hidden, where the true stored just before had shown it.
    defaults->setString(SystemCalendarConnectionPreferences::enabledKey, QStringLiteral("yes"));
    EXPECT_FALSE(preferences.shouldDisplay(false));
    EXPECT_EQ(ConnectedAppsQA::date().toString(Qt::ISODate),
              QStringLiteral("2026-05-28T20:26:40Z"));
}

TEST(ConnectedAppMetadataTest, KeepsEachFirstDateUntilTheProviderIsCleared)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    ConnectedAppMetadata::rememberConnection(*defaults, ConnectedAppID::google,
                                             QStringLiteral("Ana@X.com"), first);
    // The same address in other case, a day later. It has to land on the entry made above and
    // leave its date at 1000 seconds.
    ConnectedAppMetadata::rememberConnection(*defaults, ConnectedAppID::google,
                                             QStringLiteral("ana@x.com"), first.addDays(1));
    ConnectedAppMetadata::rememberConnection(*defaults, ConnectedAppID::github, std::nullopt,
                                             first);
    EXPECT_EQ(defaults->dateValue("connectedApp.connectedAt.google.ana@x.com"), first);
    // A connect that names an account also dates the provider as a whole, under the key without an
    // address.
    EXPECT_EQ(defaults->dateValue("connectedApp.connectedAt.google"), first);
    // Clearing takes no account, so it has to remove the provider's key and those of its accounts,
    // while the GitHub date stays.
    ConnectedAppMetadata::clearConnection(*defaults, ConnectedAppID::google);
    EXPECT_FALSE(defaults->contains("connectedApp.connectedAt.google"));
    EXPECT_FALSE(defaults->contains("connectedApp.connectedAt.google.ana@x.com"));
    EXPECT_TRUE(defaults->contains("connectedApp.connectedAt.github"));
}

} // namespace

namespace {

TEST(ConnectedAppIDTest, RawValuesAreTheCaseNames)
{
    for (const auto id :
         {ConnectedAppID::systemCalendar, ConnectedAppID::google, ConnectedAppID::github,
          ConnectedAppID::microsoft, ConnectedAppID::bitbucket, ConnectedAppID::jira,
          ConnectedAppID::asana, ConnectedAppID::whatsappBusiness, ConnectedAppID::discord})
        EXPECT_EQ(connectedAppIDFromRaw(rawValue(id)), id);
    // The round trip above would pass with any set of distinct words, so one text is also pinned
    // exactly.
    EXPECT_EQ(rawValue(ConnectedAppID::whatsappBusiness), QStringLiteral("whatsappBusiness"));
    // Matching is case-sensitive, and an unknown word gives nullopt instead of some default
    // provider.
    EXPECT_EQ(connectedAppIDFromRaw(QStringLiteral("Google")), std::nullopt);
    EXPECT_EQ(connectedAppFeatureFromRaw(QStringLiteral("calendar")),
              ConnectedAppFeature::calendar);
    EXPECT_EQ(connectedAppFeatureFromRaw(QStringLiteral("mail")), std::nullopt);
}

} // namespace
