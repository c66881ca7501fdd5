/*
 * Pins the contract of remote Bible providers: the exact spelling of their raw names, the error an
 * unconfigured one gives, and the encoding and equality of a fetched passage. The provider kind
 * ties these together, since the refusal carries it and its raw name ends the Portuguese message.
 * The last test fixes the list of blocked sources and its order.
 */
#include "BibleKit/Providers/BibleRemoteProvider.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

TEST(BibleRemoteProviderTest, KindsMatchTheirRawValuesExactly)
{
    EXPECT_EQ(bibleProviderKindFromRaw(QStringLiteral("apiBible")), BibleProviderKind::apiBible);
    // Matching is by exact text: a changed letter case or an added hyphen gives no kind, not the
    // nearest one.
    EXPECT_FALSE(bibleProviderKindFromRaw(QStringLiteral("apibible")));
    EXPECT_FALSE(bibleProviderKindFromRaw(QStringLiteral("api-Bible")));
    EXPECT_EQ(rawValue(BibleProviderKind::youVersion), QStringLiteral("youVersion"));
    EXPECT_EQ(rawValue(BibleProviderKind::bibleBrain), QStringLiteral("bibleBrain"));
}

TEST(BibleRemoteProviderTest, AnUnconfiguredProviderRefusesWithItsKind)
{
    // Walks the whole list of kinds, so a kind added to that list is held to the same refusal
    // without a change here.
    for (const BibleProviderKind kind : allBibleProviderKinds) {
        const UnconfiguredBibleProvider provider(kind);
        EXPECT_EQ(provider.kind(), kind);
        const BibleResult<BibleRemotePassage> passage =
            provider.passage(BibleReference(QStringLiteral("JHN"), 3, 16), QStringLiteral("any"));
        ASSERT_FALSE(passage);
        // The general error may hold no provider error, so its presence is asserted before the
        // dereference below.
        ASSERT_TRUE(passage.error().providerError());
        EXPECT_EQ(*passage.error().providerError(),
                  BibleProviderError(BibleProviderError::Reason::notConfigured, kind));
    }
    // A default reference and an empty translation give the same refusal as John 3:16 above: the
    // answer rests on the kind alone.
    EXPECT_EQ(UnconfiguredBibleProvider(BibleProviderKind::apiBible)
                  .passage({}, {})
                  .error()
                  .description(),
              QStringLiteral("Provedor não configurado: apiBible."));
    EXPECT_EQ(
        BibleProviderError(BibleProviderError::Reason::unavailable, BibleProviderKind::bibleBrain)
            .description(),
        QStringLiteral("Provedor indisponível: bibleBrain."));
    EXPECT_EQ(BibleProviderError(BibleProviderError::Reason::rejectedByLicense,
                                 BibleProviderKind::youVersion)
                  .description(),
              QStringLiteral("Operação não permitida pela política do provedor: youVersion."));
}

TEST(BibleRemoteProviderTest, PassagesEncodeInOrderAndNeedEveryKey)
{
    const BibleRemotePassage passage{BibleReference(QStringLiteral("JHN"), 3, 16),
                                     QStringLiteral("Porque Deus amou o mundo"),
                                     QStringLiteral("Teste"), sampleProvenance()};
    const QJsonObject json = toJson(passage);
    EXPECT_EQ(json.keys().size(), 4);
    EXPECT_EQ(fromJson<BibleRemotePassage>(json).value(), passage);
    // Removing one key from a document that has just decoded shows that the failure comes from
    // that key and not from another part.
    QJsonObject missing = json;
    missing.remove(QStringLiteral("translationName"));
    EXPECT_FALSE(fromJson<BibleRemotePassage>(missing));

    // Only a field nested inside the provenance changes, which shows that both equality and the
    // hash reach down into it.
    BibleRemotePassage other = passage;
    other.provenance.attribution = QStringLiteral("outra");
    EXPECT_NE(other, passage);
    EXPECT_NE(qHash(other, 0), qHash(passage, 0));
}

TEST(BibleRemoteProviderTest, FourSourcesAreBlocked)
{
    EXPECT_EQ(BlockedBibleSources::identifiers(),
              (QStringList{QStringLiteral("biblehub"), QStringLiteral("blue-letter-bible"),
                           QStringLiteral("biblia-raizes"), QStringLiteral("logos-content")}));
}

} // namespace
} // namespace BibleKit
