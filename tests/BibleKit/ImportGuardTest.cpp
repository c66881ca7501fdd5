/*
 * Drives ImportGuard::validate with dataset and corpus manifests and checks which ImportGuardError
 * comes back, if any. recordWith builds the registry's record and manifestOf derives a manifest
 * that passes, from which the failing cases are made by changing a field or two. The guard reports
 * a single error, so a manifest with two faults shows which check runs first. The last test fixes
 * the error texts and the operations that each license policy permits.
 */
#include "BibleKit/Importing/ImportGuard.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// A well-formed digest has 64 hex characters. A letter is used because toUpper() would leave a
// digest of digits unchanged, and the letter-case checks below would then test nothing.
const QString approved = QString(64, u'a');

// Only the policy varies. Two records from this function share one dataset id and version, so a
// registry that is to hold both needs one of them renamed.
LicenseRecord recordWith(LicensePolicy policy)
{
    return LicenseRecord(
        QStringLiteral("test.dataset"), QStringLiteral("1"), QStringLiteral("test.source"),
        QStringLiteral("Teste"), policy, QStringLiteral("CC-BY-4.0"),
        QUrl(QStringLiteral("https://creativecommons.org/licenses/by/4.0/")),
        QStringLiteral("Crédito do teste"), {approved}, utcSeconds(0), QStringLiteral("nota"));
}

TEST(ImportGuardTest, DatasetChecksInOrder)
{
    const LicenseRecord record = recordWith(LicensePolicy::bundledAllowed);
    // The registry holds two versions of one dataset: "1" may be bundled and "remote" may only be
    // fetched. A manifest picks its policy through its sourceVersion alone.
    const ImportGuard guard(LicenseRegistry({record, [] {
                                                 LicenseRecord remote =
                                                     recordWith(LicensePolicy::remoteOnly);
                                                 // Keeps this record from sharing the key of version
                                                 // "1".
                                                 remote.sourceVersion = QStringLiteral("remote");
                                                 return remote;
                                             }()}));
    const BibleDatasetManifest good = manifestOf(record);
    const QString item = record.datasetID;
    // An empty error means that the guard must accept the manifest.
    struct Case {
        const char* what;
        BibleDatasetManifest manifest;
        ContentOperation operation;
        std::optional<ImportGuardError> error;
    };
    // Works on a copy of the good manifest, so no case inherits the change of another. Assigning
    // to a field also bypasses the manifest's constructor, which matters for the upper-case digest
    // below.
    const auto changed = [&good](auto change) {
        BibleDatasetManifest manifest = good;
        change(manifest);
        return manifest;
    };
    // A version missing from the registry and a policy that forbids the operation give the same
    // blockedDataset error. A digest of 63 characters is invalid in form, whereas an upper-case
    // one is well formed but does not match. Attribution must equal the record's text exactly, so
    // even one trailing space is refused.
    const Case cases[] = {
        {"reviewed", good, ContentOperation::bundle, std::nullopt},
        {"unregistered", changed([](auto& m) { m.sourceVersion = QStringLiteral("2"); }),
         ContentOperation::bundle, ImportGuardError::blockedDataset(item)},
        {"remote only, bundled",
         changed([](auto& m) { m.sourceVersion = QStringLiteral("remote"); }),
         ContentOperation::bundle, ImportGuardError::blockedDataset(item)},
        {"remote only, fetched",
         changed([](auto& m) { m.sourceVersion = QStringLiteral("remote"); }),
         ContentOperation::remoteFetch, std::nullopt},
        {"source and licence differ", changed([](auto& m) {
             // Both fields are wrong at once, and the expected sourceMismatch shows that the
             // source is judged before the licence.
             m.sourceID = QStringLiteral("other");
             m.licenseID = QStringLiteral("other");
         }),
         ContentOperation::bundle, ImportGuardError::sourceMismatch(item)},
        {"licence URL differs",
         changed([](auto& m) { m.licenseURL = QUrl(QStringLiteral("https://example.org/")); }),
         ContentOperation::bundle, ImportGuardError::licenseMismatch(item)},
        {"63-character digest", changed([](auto& m) { m.checksumSHA256.chop(1); }),
         ContentOperation::bundle, ImportGuardError::invalidChecksum(item)},
        {"decoded upper-case digest",
         changed([](auto& m) { m.checksumSHA256 = m.checksumSHA256.toUpper(); }),
         ContentOperation::bundle, ImportGuardError::checksumMismatch(item)},
        {"blank attribution", changed([](auto& m) { m.attribution = QStringLiteral(" \n "); }),
         ContentOperation::bundle, ImportGuardError::missingAttribution(item)},
        {"trailing space", changed([](auto& m) { m.attribution += u' '; }),
         ContentOperation::bundle, ImportGuardError::missingAttribution(item)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BibleResult<void> checked = guard.validate(c.manifest, c.operation);
        EXPECT_EQ(checked.ok(), !c.error.has_value());
        // The errors are compared only when both exist; if just one does, the expectation above
        // has already failed and there is nothing to read on the other side.
        if (!checked && c.error) {
            EXPECT_EQ(checked.error().importGuardError(), c.error);
        }
    }

    // Here the registry's own attribution is blank and the manifest copies it, so the two agree.
    // The refusal shows that the text must also be non-blank, not merely equal.
    LicenseRecord blank = recordWith(LicensePolicy::bundledAllowed);
    blank.attribution = QStringLiteral("  ");
    const BibleDatasetManifest blankManifest = manifestOf(blank);
    EXPECT_EQ(ImportGuard(LicenseRegistry({blank}))
                  .validate(blankManifest, ContentOperation::bundle)
                  .error()
                  .importGuardError(),
              ImportGuardError::missingAttribution(item));
    // The same upper-case digest that fails when assigned to the field passes when given to the
    // constructor, so it is the constructor that lowers it, not the guard.
    const BibleDatasetManifest upper(good.datasetID, good.sourceID, good.displayName,
                                     good.sourceVersion, good.sourceURL, good.licenseID,
                                     good.licenseURL, good.retrievedAt, approved.toUpper(),
                                     good.attribution, std::nullopt);
    EXPECT_TRUE(guard.validate(upper, ContentOperation::bundle));
}

TEST(ImportGuardTest, CorpusChecksSchemaDigestThenDatasets)
{
    const LicenseRecord record = recordWith(LicensePolicy::bundledAllowed);
    const ImportGuard guard(LicenseRegistry({record}));
    // Two manifests with different faults, used together at the end to show which one is reported.
    BibleDatasetManifest unregistered = manifestOf(record);
    unregistered.datasetID = QStringLiteral("unregistered");
    BibleDatasetManifest wrongLicence = manifestOf(record);
    wrongLicence.licenseID = QStringLiteral("CC0");

    // Both the schema number and the digest "x" are wrong, so the result shows that the schema is
    // checked first.
    const BibleResult<void> schema2 = guard.validate(
        BibleCorpusManifest(QStringLiteral("v"), 2, utcSeconds(0), QStringLiteral("x"), {}),
        ContentOperation::bundle);
    EXPECT_EQ(schema2.error().importGuardError(), ImportGuardError::unsupportedSchema(2));
    EXPECT_EQ(schema2.error().description(), QStringLiteral("Esquema bíblico não suportado: 2."));
    // With schema 1 accepted, the digest is the next thing to fail. The error names the corpus
    // file, since no dataset is at fault.
    EXPECT_EQ(guard
                  .validate(BibleCorpusManifest(QStringLiteral("v"), 1, utcSeconds(0),
                                                QStringLiteral("x"), {}),
                            ContentOperation::bundle)
                  .error()
                  .importGuardError(),
              ImportGuardError::invalidChecksum(QStringLiteral("velmo-bible.sqlite")));
    // A corpus without datasets passes the guard. Refusing an empty corpus is left to
    // LicenseRegistry::distributionDecision.
    EXPECT_TRUE(
        guard.validate(BibleCorpusManifest(QStringLiteral("v"), 1, utcSeconds(0), approved, {}),
                       ContentOperation::bundle));
    // Datasets are judged in list order and the first failure ends the check: the first manifest
    // passes, "unregistered" is reported, and the licence fault behind it never shows.
    EXPECT_EQ(guard
                  .validate(BibleCorpusManifest(QStringLiteral("v"), 1, utcSeconds(0), approved,
                                                {manifestOf(record), unregistered, wrongLicence}),
                            ContentOperation::bundle)
                  .error()
                  .importGuardError(),
              ImportGuardError::blockedDataset(QStringLiteral("unregistered")));
}

TEST(ImportGuardTest, ErrorTextsAndPolicyTable)
{
    // These sentences are compared in full, so a change to the wording or even the final full stop
    // has to be made here too.
    const std::pair<ImportGuardError, QString> texts[] = {
        {ImportGuardError::blockedDataset(QStringLiteral("d")),
         QStringLiteral("Dataset bloqueado: d.")},
        {ImportGuardError::sourceMismatch(QStringLiteral("d")),
         QStringLiteral("A fonte não corresponde ao registro: d.")},
        {ImportGuardError::licenseMismatch(QStringLiteral("d")),
         QStringLiteral("A licença não corresponde ao registro: d.")},
        {ImportGuardError::invalidChecksum(QStringLiteral("d")),
         QStringLiteral("Checksum SHA-256 inválido: d.")},
        {ImportGuardError::checksumMismatch(QStringLiteral("d")),
         QStringLiteral("O arquivo não corresponde ao checksum aprovado: d.")},
        {ImportGuardError::missingAttribution(QStringLiteral("d")),
         QStringLiteral("Atribuição obrigatória ausente: d.")},
        {ImportGuardError::unsupportedSchema(2),
         QStringLiteral("Esquema bíblico não suportado: 2.")},
    };
    for (const auto& [error, text] : texts)
        EXPECT_EQ(error.description(), text);
    // Equality covers the dataset as well as the kind of error. If it did not, the comparisons in
    // the other tests would accept an error about the wrong dataset.
    EXPECT_NE(ImportGuardError::checksumMismatch(QStringLiteral("a")),
              ImportGuardError::checksumMismatch(QStringLiteral("b")));

    struct Row {
        LicensePolicy policy;
        bool bundle, localInstall, remoteFetch;
    };
    // The policies are not simply ordered by strictness of one operation: personalOnly refuses
    // bundling but allows a local install, and remoteOnly refuses both. Fetching is open to every
    // policy except blocked.
    const Row rows[] = {{LicensePolicy::bundledAllowed, true, true, true},
                        {LicensePolicy::remoteOnly, false, false, true},
                        {LicensePolicy::personalOnly, false, true, true},
                        {LicensePolicy::blocked, false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(rawValue(row.policy).toStdString());
        EXPECT_EQ(permits(row.policy, ContentOperation::bundle), row.bundle);
        EXPECT_EQ(permits(row.policy, ContentOperation::localInstall), row.localInstall);
        EXPECT_EQ(permits(row.policy, ContentOperation::remoteFetch), row.remoteFetch);
        // The raw name must survive a round trip. Reading it back is case-sensitive, so an
        // upper-case name yields no policy at all instead of a near match.
        EXPECT_EQ(licensePolicyFromRaw(rawValue(row.policy)), row.policy);
        EXPECT_FALSE(licensePolicyFromRaw(rawValue(row.policy).toUpper()));
    }
}

} // namespace
} // namespace BibleKit
