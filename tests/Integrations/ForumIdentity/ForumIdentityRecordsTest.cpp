/*
 * Checks the small records behind the Apple sign-in: when a challenge and a forum session still
 * hold, how the stored state turns into JSON and back, and which credential states exist. Times
 * are passed in as arguments and measured from one fixed instant, so the limits are tested to the
 * second. The JSON checks start from a written state and alter single keys, which separates what a
 * reader must accept from what it must refuse.
 */
#include "Integrations/ForumIdentity/ForumIdentityCredentialState.h"
#include "Integrations/ForumIdentity/ForumIdentitySignInChallenge.h"
#include "Integrations/ForumIdentity/StoredForumIdentityState.h"
#include "Integrations/ForumIdentity/UndeterminedForumIdentityCredentialStateProvider.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const QDateTime recordsNow(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc());

// The smallest identity: neither name nor email, and private relay in use. It was authorized three
// days before the fixed instant and last validated one day before, so the two dates cannot be
// mixed up unnoticed.
StoredForumIdentity identity()
{
    return {QStringLiteral("001234.abcdef"), std::nullopt,          std::nullopt, true,
            recordsNow.addDays(-3),          recordsNow.addDays(-1)};
}

} // namespace

// The challenge holds strictly before its expiry and only for the very state it sent.
TEST(ForumIdentitySignInChallenge, HoldsBeforeItsExpiryAndOnlyForItsOwnState)
{
    const ForumIdentitySignInChallenge challenge{QStringLiteral("state-123"),
                                                 QStringLiteral("nonce"), recordsNow.addSecs(60)};
    // The claim is 64 hex digits derived from the nonce, not the nonce itself. A fixed expected
    // value catches any change in the derivation.
    EXPECT_EQ(challenge.nonceClaim(),
              QStringLiteral("78377b525757b494427f89014f97d79928f3938d14eb51e20fb5dec9834eb304"));
    // The challenge expires at 60 seconds, and a check at exactly that instant already fails. The
    // states "state-12" and "state-124" rule out a comparison by prefix or by length.
    const struct {
        const char* name;
        QDateTime at;
        std::optional<QString> returned;
        std::optional<ForumIdentityError::Kind> failure;
    } cases[] = {
        {"matching", recordsNow, QStringLiteral("state-123"), std::nullopt},
        {"at the expiry", recordsNow.addSecs(60), QStringLiteral("state-123"),
         ForumIdentityError::Kind::expiredChallenge},
        {"after it", recordsNow.addSecs(61), QStringLiteral("state-123"),
         ForumIdentityError::Kind::expiredChallenge},
        {"no state", recordsNow, std::nullopt, ForumIdentityError::Kind::invalidState},
        {"a prefix", recordsNow, QStringLiteral("state-12"),
         ForumIdentityError::Kind::invalidState},
        {"another", recordsNow, QStringLiteral("state-124"),
         ForumIdentityError::Kind::invalidState},
        {"empty", recordsNow, QString(), ForumIdentityError::Kind::invalidState},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = challenge.validate(c.returned, c.at);
        EXPECT_EQ(result.ok(), !c.failure);
        if (c.failure) {
            EXPECT_EQ(result.error().kind(), *c.failure);
        }
    }
    EXPECT_EQ(
        ForumIdentityError::of(ForumIdentityError::Kind::expiredChallenge).errorDescription(),
        QStringLiteral("A autorização expirou ou não corresponde a este pedido. Tente novamente."));
    // The technical detail "D-Bus: locked" does not reach the user; the text says just that the
    // identity could not be protected in the keychain.
    EXPECT_EQ(
        ForumIdentityError::keychain(QStringLiteral("D-Bus: locked")).errorDescription(),
        QStringLiteral("Não foi possível proteger a identidade no chaveiro deste computador."));
}

// A forum session is usable only while it runs, for its own identity, with a real token.
TEST(StoredForumSession, IsUsableOnlyWhileRunningForItsIdentityWithARealToken)
{
    // One second left is enough, while an end equal to the current instant is not. Spaces around a
    // token are tolerated, but a token of nothing but whitespace is refused with 30 days left, and
    // another user's session is refused with five years left.
    const struct {
        const char* name;
        StoredForumSession session;
        bool usable;
    } cases[] = {
        {"running", {"tok", "001234.abcdef", QUuid::createUuid(), recordsNow.addSecs(1)}, true},
        {"spaces around",
         {"  tok\n", "001234.abcdef", QUuid::createUuid(), recordsNow.addSecs(1)},
         true},
        {"blank", {" \n\t ", "001234.abcdef", QUuid::createUuid(), recordsNow.addDays(30)}, false},
        {"ended recordsNow", {"tok", "001234.abcdef", QUuid::createUuid(), recordsNow}, false},
        {"another user", {"tok", "009999.zzz", QUuid::createUuid(), recordsNow.addYears(5)}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.session.isUsable(identity(), recordsNow), c.usable) << c.name;
}

// The state's JSON: only what is present, dates since 2001, and no method but "web".
TEST(StoredForumIdentityState, JsonKeepsWhatIsPresentAndRefusesAnUnknownMethod)
{
    const StoredForumIdentityState bare{identity(), std::nullopt, std::nullopt};
    const QJsonObject bareObject = QJsonDocument::fromJson(bare.toJson()).object();
    // Absent parts leave no key at all, rather than a key holding null. QJsonObject returns its
    // keys sorted, so these comparisons do not depend on the order of writing.
    EXPECT_EQ(bareObject.keys(), QStringList{QStringLiteral("identity")});
    EXPECT_EQ(
        bareObject.value("identity").toObject().keys(),
        (QStringList{"authorizedAt", "lastValidatedAt", "userIdentifier", "usesPrivateRelay"}));
    // Dates are seconds since the start of 2001 in UTC. The identity was authorized on 29
    // September 2026 at 09:00, which is 9402 days and 9 hours later: 9402 * 86400 + 32400 =
    // 812365200.
    EXPECT_DOUBLE_EQ(bareObject.value("identity").toObject().value("authorizedAt").toDouble(),
                     812365200.0);

    StoredForumIdentity named = identity();
    named.displayName = QStringLiteral("Ana");
    named.email = QStringLiteral("x@privaterelay.appleid.com");
    const QUuid profile = QUuid::createUuid();
    const StoredForumIdentityState full{
        named, StoredForumSession{"tok", named.userIdentifier, profile, recordsNow.addDays(30)},
        ForumIdentityAuthorizationMethod::web};
    const QByteArray json = full.toJson();
    // QUuid prints lowercase, so the upper case of the stored profile id is a rule of this format.
    EXPECT_TRUE(json.contains(profile.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
    EXPECT_TRUE(json.contains("\"method\":\"web\""));
    // Both extremes make the round trip, the state with nothing optional and the one with
    // everything filled in.
    for (const auto& state : {bare, full}) {
        const auto read = StoredForumIdentityState::fromJson(state.toJson());
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        EXPECT_EQ(read.value(), state);
    }

    // The writer leaves absent parts out, but the reader must also take an explicit null for them.
    QJsonObject withNulls = bareObject;
    withNulls.insert("forumSession", QJsonValue::Null);
    withNulls.insert("method", QJsonValue::Null);
    EXPECT_TRUE(StoredForumIdentityState::fromJson(QJsonDocument(withNulls).toJson()).ok());
    // The method is matched exactly, so "Web" with a capital is refused along with unknown words.
    for (const char* method : {"native", "Web", ""}) {
        QJsonObject other = bareObject;
        other.insert("method", QString::fromLatin1(method));
        EXPECT_FALSE(StoredForumIdentityState::fromJson(QJsonDocument(other).toJson()).ok())
            << method;
    }
    QJsonObject noRelay = bareObject;
    // QJsonObject hands out a copy of the nested object, so the change takes effect only once the
    // copy is inserted back.
    QJsonObject noRelayIdentity = noRelay.value("identity").toObject();
    noRelayIdentity.remove("usesPrivateRelay");
    noRelay.insert("identity", noRelayIdentity);
    // The relay flag is required, unlike name and email, which the bare state above lacks and
    // still reads.
    EXPECT_FALSE(StoredForumIdentityState::fromJson(QJsonDocument(noRelay).toJson()).ok());
}

// The raw strings of the credential states, and this desktop's answer for every credential.
TEST(ForumIdentityCredentialState, RawStringsAndTheDesktopsAnswer)
{
    // Each string must survive the way to a state and back, which catches two states sharing a
    // string.
    for (const char* raw :
         {"authorized", "revoked", "notFound", "transferred", "couldNotDetermine"}) {
        const auto state = ForumIdentityCredentialStates::fromRawValue(QString::fromLatin1(raw));
        ASSERT_TRUE(state.has_value()) << raw;
        EXPECT_EQ(ForumIdentityCredentialStates::rawValue(*state), QString::fromLatin1(raw));
    }
    EXPECT_FALSE(ForumIdentityCredentialStates::fromRawValue(QStringLiteral("Authorized")));
    UndeterminedForumIdentityCredentialStateProvider provider;
    const auto answer = provider.credentialState(QStringLiteral("001234.abcdef")).result();
    // Not being able to tell is a successful answer here, so a caller sees it as a state and not
    // as an error.
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.value(), ForumIdentityCredentialState::couldNotDetermine);
}
