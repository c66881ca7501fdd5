// The public name a provisional identity takes, its device secret and its stored form.
#include "Integrations/AccountSession/ProvisionalIdentityRules.h"
#include "Integrations/AccountSession/StoredProvisionalForumIdentity.h"
#include "Platform/Core/Result.h"
#include "TestTime.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ProvisionalIdentityRules, NamesAreNormalisedTrimmedAndBounded)
{
    const QString invalid = QStringLiteral("Digite um nome entre 1 e 60 caracteres.");
    // Each row gives a typed name and the form it must come back in; no value means refusal.
    // Length is counted after normalising: 60 pairs of e and a combining accent are 120 code
    // units, yet compose to 60 characters and pass, while 61 plain letters are refused, not cut.
    // Full-width letters become ASCII ones, which takes a compatibility normalisation.
    const struct {
        const char* name;
        QString typed;
        std::optional<QString> accepted;
    } cases[] = {
        {"spaces around", QStringLiteral("  Ana Souza \n"), QStringLiteral("Ana Souza")},
        {"only spaces", QStringLiteral("   "), std::nullopt},
        {"empty", QString(), std::nullopt},
        {"60 characters", QString(60, QLatin1Char('a')), QString(60, QLatin1Char('a'))},
        {"61 characters", QString(61, QLatin1Char('a')), std::nullopt},
        // One character as the user sees it, though two code points.
        {"60 accented",
         QString(60, QLatin1Char('e')).replace(QLatin1Char('e'), QStringLiteral("e\u0301")),
         QString(60, QChar(0x00E9))},
        {"an angle bracket", QStringLiteral("Ana <b>"), std::nullopt},
        {"a tab inside", QStringLiteral("Ana\tSouza"), std::nullopt},
        {"full-width letters", QStringLiteral("\uFF21\uFF4E\uFF41"), QStringLiteral("Ana")},
        {"another script", QStringLiteral("Аня 李"), QStringLiteral("Аня 李")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ProvisionalIdentityRules::validatedName(c.typed);
        // Ends the test on a mismatch, since value() and error() below each suit only one outcome.
        ASSERT_EQ(result.ok(), c.accepted.has_value());
        if (c.accepted)
            EXPECT_EQ(result.value(), *c.accepted);
        else
            EXPECT_EQ(result.error().description(), invalid);
    }
}

TEST(ProvisionalIdentityRules, DeviceSecretsAreFreshUnpaddedBase64url)
{
    // Thirty-two bytes make 43 base64url characters without padding: 30 bytes give 40 and the last
    // two give three.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    const QString first = ProvisionalIdentityRules::makeDeviceSecret().value();
    const QString second = ProvisionalIdentityRules::makeDeviceSecret().value();
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, second);
}

TEST(StoredProvisionalForumIdentity, KeepsExactlyItsMembersAndRefusesAnIncompleteDocument)
{
    // The three optional members start empty, so the JSON below must leave their keys out rather
    // than write null. createdAt is written as seconds since 1 January 2001 UTC: 9404 days and 9
    // hours make 812538000.
    StoredProvisionalForumIdentity identity{
        QStringLiteral("Ana"), QString(43, QLatin1Char('s')),      std::nullopt, std::nullopt,
        std::nullopt,          TestSupport::utc(2026, 10, 1, 9, 0)};
    EXPECT_EQ(
        identity.toJson(),
        R"({"createdAt":812538000,"deviceSecret":"sssssssssssssssssssssssssssssssssssssssssss","displayName":"Ana"})");
    identity.sessionToken = QStringLiteral("token");
    identity.profileID = QUuid(QStringLiteral("{6a1d5e2f-0000-4000-8000-000000000001}"));
    identity.sessionExpiresAt = identity.createdAt.addDays(30);
    EXPECT_EQ(StoredProvisionalForumIdentity::fromJson(identity.toJson()), identity);
    // A member it does not know is passed over, and a one-character secret is read back without
    // the 43-character shape being asked for.
    EXPECT_EQ(StoredProvisionalForumIdentity::fromJson(
                  R"({"displayName":"Ana","deviceSecret":"s","createdAt":1,"extra":true})")
                  ->displayName,
              QStringLiteral("Ana"));
    // Without createdAt, and with a token that has neither profile nor expiry beside it, the
    // document is incomplete and gives nothing.
    EXPECT_EQ(StoredProvisionalForumIdentity::fromJson(
                  R"({"displayName":"Ana","deviceSecret":"s","sessionToken":"t"})"),
              std::nullopt);
    // A session counts only while it runs more than 30 s on.
    EXPECT_TRUE(identity.hasValidSession(identity.sessionExpiresAt->addSecs(-31)));
    EXPECT_FALSE(identity.hasValidSession(identity.sessionExpiresAt->addSecs(-30)));
}
