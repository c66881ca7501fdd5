/*
 * Checks how LicenseRegistry finds reviewed records and decides whether a dataset version, or a
 * whole corpus of manifests, may be distributed under a given profile. The first test uses a
 * registry of two made-up records to reach each kind of answer. The other two take the shared
 * reviewedFoundation() registry and check its list of records, its allowlist and its pinned
 * digests against one another. manifestOf links the two levels by turning a record into a matching
 * manifest.
 */
#include "BibleKit/Licensing/LicenseRegistry.h"

#include "BibleKit/Importing/BibleCorpusManifest.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// Lower case, while testRecord hands it over in upper case; the first expectation thus shows that
// a record stores its digests lowered.
const QString approvedDigest = QString(64, u'b');

// Version, source and digest are the same for every record made here, so the dataset id is what
// tells two of them apart.
LicenseRecord testRecord(const char* datasetID, LicensePolicy policy)
{
    return LicenseRecord(QString::fromLatin1(datasetID), QStringLiteral("1"),
                         QStringLiteral("test.source"), QStringLiteral("Teste"), policy,
                         QStringLiteral("CC-BY-4.0"),
                         QUrl(QStringLiteral("https://creativecommons.org/licenses/by/4.0/")),
                         QStringLiteral("Crédito"), {approvedDigest.toUpper()}, utcSeconds(0),
                         QStringLiteral("nota"));
}

TEST(LicenseRegistryTest, PerRecordAndCorpusDecisions)
{
    const LicenseRegistry registry({testRecord("open", LicensePolicy::bundledAllowed),
                                    testRecord("remote", LicensePolicy::remoteOnly)});
    EXPECT_EQ(*registry.record(QStringLiteral("open"), QStringLiteral("1"))
                   ->approvedChecksumsSHA256.cbegin(),
              approvedDigest);
    // Dataset ids are case-sensitive, unlike digests.
    EXPECT_FALSE(registry.record(QStringLiteral("OPEN"), QStringLiteral("1")));
    // A version that was never reviewed counts as blocked, even though another version of the same
    // dataset is open.
    EXPECT_EQ(registry.policy(QStringLiteral("open"), QStringLiteral("2")), LicensePolicy::blocked);
    EXPECT_TRUE(registry.allows(ContentOperation::remoteFetch, QStringLiteral("remote"),
                                QStringLiteral("1")));
    EXPECT_FALSE(
        registry.allows(ContentOperation::bundle, QStringLiteral("remote"), QStringLiteral("1")));

    // Kept in a variable because the corpus decision further down repeats this reason inside a
    // longer text.
    const QString unknown = QStringLiteral("Dataset desconhecido: release bloqueado por padrão.");
    // An approval names one exact dataset and version, so "open@1" says nothing about version 2 of
    // "open".
    const QSet<QString> approval = {QStringLiteral("open@1")};
    struct Case {
        BibleDistributionProfile profile;
        const char* dataset;
        QSet<QString> approvals;
        BibleDistributionDecision decision;
    };
    // The policy is a condition of its own: "remote" is refused for bundling even in the
    // development profile. "open" passes there without approvals, but the store profile refuses
    // the same record until "open@1" is on the list.
    const Case cases[] = {
        {BibleDistributionProfile::developmentFull, "missing", {}, {false, unknown}},
        {BibleDistributionProfile::developmentFull,
         "remote",
         {},
         {false, QStringLiteral("A política remoteOnly não autoriza bundle.")}},
        {BibleDistributionProfile::developmentFull,
         "open",
         {},
         {true, QStringLiteral("Permitido para desenvolvimento local auditado.")}},
        {BibleDistributionProfile::directDistributionReviewed,
         "open",
         approval,
         {true,
          QStringLiteral(
              "A licença auditada autoriza redistribuição direta com as obrigações registradas.")}},
        {BibleDistributionProfile::appStoreConservative,
         "open",
         {},
         {false,
          QStringLiteral("Recurso não integra a allowlist jurídica exata do perfil da loja.")}},
        {BibleDistributionProfile::appStoreConservative,
         "open",
         approval,
         {true,
          QStringLiteral(
              "Recurso e versão auditados para o perfil conservador de loja de aplicativos.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataset);
        EXPECT_EQ(registry.distributionDecision(c.profile, QString::fromLatin1(c.dataset),
                                                QStringLiteral("1"), c.approvals),
                  c.decision);
    }

    const BibleDatasetManifest open =
        manifestOf(*registry.record(QStringLiteral("open"), QStringLiteral("1")));
    BibleDatasetManifest upper = open;
    // Assigned to the field, so no constructor lowers it. The corpus decision below still accepts
    // it, so the registry compares digests regardless of case, where ImportGuard refuses such a
    // manifest.
    upper.checksumSHA256 = approvedDigest.toUpper();
    BibleDatasetManifest changed = open;
    changed.checksumSHA256 = QString(64, u'c');
    BibleDatasetManifest missingOne = open;
    // Neither "x" nor "y" is in the registry; the digest copied from "open" does not help them.
    missingOne.datasetID = QStringLiteral("x");
    BibleDatasetManifest missingTwo = open;
    missingTwo.datasetID = QStringLiteral("y");
    // Without datasets there is nothing to refuse, so a plain check that every dataset passes
    // would succeed. An empty corpus therefore needs its own refusal, whatever the profile.
    for (const BibleDistributionProfile profile : allDistributionProfiles) {
        SCOPED_TRACE(rawValue(profile).toStdString());
        EXPECT_EQ(
            registry.distributionDecision(profile, QList<BibleDatasetManifest>(), {}),
            (BibleDistributionDecision{
                false, QStringLiteral("Corpus sem datasets declarados: release bloqueado.")}));
    }
    EXPECT_EQ(
        registry.distributionDecision(BibleDistributionProfile::developmentFull,
                                      QList<BibleDatasetManifest>{upper}, {}),
        (BibleDistributionDecision{
            true, QStringLiteral(
                      "Todos os datasets do corpus foram autorizados para developmentFull.")}));
    // Unlike ImportGuard, the registry does not stop at the first failure. It collects the reasons
    // in list order, puts id@version before each and joins them with a space, so this text names
    // x@1, then open@1, then y@1.
    EXPECT_EQ(
        registry
            .distributionDecision(BibleDistributionProfile::developmentFull,
                                  QList<BibleDatasetManifest>{missingOne, changed, missingTwo}, {})
            .reason,
        QStringLiteral("x@1: ") + unknown +
            QStringLiteral(
                " open@1: SHA-256 não corresponde ao artefato juridicamente auditado. y@1: ") +
            unknown);
    // An approval does not outweigh the digest: "open@1" is on the list, yet changed contents are
    // still refused.
    EXPECT_FALSE(registry
                     .distributionDecision(BibleDistributionProfile::appStoreConservative,
                                           QList<BibleDatasetManifest>{changed}, approval)
                     .isAllowed);
}

TEST(LicenseRegistryTest, ReviewedFoundationHoldsEveryReviewedRecord)
{
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    const QList<LicenseRecord> records = registry.reviewedRecords();
    // The records come back sorted by id and version, and the comparison depends on that order. A
    // new record must be added here at its sorted place and also to the store allowlist, or the
    // checks below fail.
    const QStringList inOrder = {
        QStringLiteral("aquifer.open-study-notes-pt@v2025-10-24"),
        QStringLiteral("ebible.engwebp.text@2025-03-09"),
        QStringLiteral("ebible.engwebp.text@2026-08-26"),
        QStringLiteral("ebible.porbr2018.corrections@2025.1.0-1"),
        QStringLiteral("ebible.porbr2018.text@2025.1.0"),
        QStringLiteral("ebible.porbrbsl.text@2026-07-23"),
        QStringLiteral("ebible.porbrbsl.text@2026-08-19"),
        QStringLiteral("macula.greek@453876a98c049b08b54375918d04ead2a3d879e7"),
        QStringLiteral("macula.hebrew@0f11e13a65641c47a9c02a16c6a2d2617569a02f"),
        QStringLiteral("openbible.cross-references@2026-02-23"),
        QStringLiteral("oshb.lemma-morphology@2.2"),
        QStringLiteral("oshb.wlc.text@2.2"),
        QStringLiteral("stepbible.tbesg@5de0a47f35f0fc13dfe1430d104e5db8a4285f9c"),
        QStringLiteral("stepbible.tbesh-open-fields@b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39"),
        QStringLiteral("strongs.greek-dictionary@1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223"),
        QStringLiteral("ubs.greek-dictionary@1.1-6b52941c608be7f15c07aaaf658d007239dc886b"),
        QStringLiteral("ubs.hebrew-dictionary-pt@0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8"),
        QStringLiteral("unfoldingword.en-tn@v84-c70cb37c38f0282e4dfc91cf514220148a7be555"),
        QStringLiteral("unfoldingword.ugnt@0.27"),
    };
    QStringList ids;
    for (const LicenseRecord& record : records) {
        ids.append(record.id());
        EXPECT_EQ(record.policy, LicensePolicy::bundledAllowed);
        // With one digest at most, manifestOf has no arbitrary choice to make for these records.
        EXPECT_LE(record.approvedChecksumsSHA256.size(), 1);
    }
    EXPECT_EQ(ids, inOrder);
    // Ties the allowlist to the records in both directions: an id present on one side alone fails
    // here.
    EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()),
              LicenseRegistry::appStoreConservativeAllowlist());

    const auto record = [&registry](const char* id, const char* version) {
        return registry.record(QString::fromLatin1(id), QString::fromLatin1(version));
    };
    // These two must stop the test on failure, because the record is dereferenced further down.
    ASSERT_TRUE(record("ebible.porbrbsl.text", "2026-07-23"));
    ASSERT_TRUE(record("ebible.porbrbsl.text", "2026-08-19"));
    // Two versions of one dataset are separate records; adding the newer one must not replace the
    // older.
    EXPECT_NE(record("ebible.porbrbsl.text", "2026-07-23"),
              record("ebible.porbrbsl.text", "2026-08-19"));
    EXPECT_FALSE(record("ebible.porbrbsl.text", "2026-08-20"));
    // This version was reviewed without a pinned digest. It can be looked up, but the next test
    // expects every profile to refuse its manifest.
    EXPECT_TRUE(record("ebible.porbrbsl.text", "2026-08-19")->approvedChecksumsSHA256.isEmpty());
    // The two datasets share one digest. They are the pair that the count at the end of this test
    // allows for.
    EXPECT_EQ(record("oshb.wlc.text", "2.2")->approvedChecksumsSHA256,
              record("oshb.lemma-morphology", "2.2")->approvedChecksumsSHA256);
    EXPECT_EQ(record("ebible.porbr2018.text", "2025.1.0")->licenseID,
              QStringLiteral("CC-BY-3.0-BR"));

    // Every other pair of pinned digests differs.
    QSet<QString> digests;
    // Counts digests with repeats, while the set keeps each value once. Two records with the same
    // digest add 2 here and 1 to the set, hence the difference of exactly one. A second shared
    // digest, perhaps copied by mistake into a new record, would break the equality.
    qsizetype pinned = 0;
    for (const LicenseRecord& r : records) {
        pinned += r.approvedChecksumsSHA256.size();
        digests.unite(r.approvedChecksumsSHA256);
    }
    EXPECT_EQ(digests.size(), pinned - 1);
}

TEST(LicenseRegistryTest, EveryProfileAdmitsEachReviewedVersionOnlyWithItsDigest)
{
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    for (const LicenseRecord& record : registry.reviewedRecords()) {
        SCOPED_TRACE(record.id().toStdString());
        BibleDatasetManifest changed = manifestOf(record);
        // Well formed but different from the approved digest, so the refusal below comes from the
        // comparison and not from the shape of the text.
        changed.checksumSHA256 = QString(64, u'f');
        for (const BibleDistributionProfile profile : allDistributionProfiles) {
            SCOPED_TRACE(rawValue(profile).toStdString());
            // The approvals passed in are empty, yet pinned records pass under the store profile
            // too, so their admission does not depend on a list from the caller.
            const BibleDistributionDecision matching = registry.distributionDecision(
                profile, QList<BibleDatasetManifest>{manifestOf(record)}, {});
            // A record without a digest can match no contents, so it must be refused even with its
            // own manifest. The reason is printed to show which rule decided.
            EXPECT_EQ(matching.isAllowed, !record.approvedChecksumsSHA256.isEmpty())
                << matching.reason.toStdString();
            // The reason is the same for every profile and for records with or without a pinned
            // digest, so the digest check comes before any answer specific to a profile.
            EXPECT_EQ(
                registry.distributionDecision(profile, QList<BibleDatasetManifest>{changed}, {}),
                (BibleDistributionDecision{
                    false,
                    record.id() +
                        QStringLiteral(
                            ": SHA-256 não corresponde ao artefato juridicamente auditado.")}));
        }
    }
}

} // namespace
} // namespace BibleKit
