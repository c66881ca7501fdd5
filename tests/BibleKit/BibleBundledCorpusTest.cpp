// The accessors of the shipped data: over folders written by the tests for what a data folder
// may get wrong, and over this build's own data folder for the pins the corpus build compiled in.
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace BibleKit {
namespace {

// The record is dereferenced unchecked, so the ID and version must be a pair the reviewed registry
// holds.
BibleDatasetManifest reviewed(const QString& datasetID, const QString& version)
{
    return manifestOf(*LicenseRegistry::reviewedFoundation().record(datasetID, version));
}

BibleDatasetManifest openBible()
{
    return reviewed(QStringLiteral("openbible.cross-references"), QStringLiteral("2026-02-23"));
}

// The digest is a fixed run of 64 letters a and is not taken from a file. Tests make it agree or
// clash with a pin by choosing the pin.
BibleCorpusManifest corpusManifest(const BibleDatasetManifest& dataset)
{
    return BibleCorpusManifest(QStringLiteral("v1"), 1, utcSeconds(1790000000), QString(64, u'a'),
                               {dataset});
}

// Starts from an empty folder, so a test holds exactly the files it puts there and a missing one
// can be named with certainty.
class BibleBundledResourcesTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Each digest repeats a different digit, so a value taken from the wrong pin shows up in a
    // comparison. Digits have no upper or lower case; tests about letter case replace the pin with
    // one made of letters.
    BibleBundledPinnedValues pins{QString(64, u'1'),
                                  {QStringLiteral("velmo-bible-cross-references.sqlite"), 10,
                                   QString(64, u'2'), 20, QString(64, u'3')},
                                  {1, QString(64, u'4'), 2},
                                  {1, QString(64, u'5'), 2}};
    // Built from the two members above, so it has to stay declared after them.
    BibleBundledResources resources{folder.path(), pins};

    // The default content is for files whose presence alone matters.
    void put(const QString& name, const QByteArray& data = "x")
    {
        writeTestFile(folder.filePath(name), data);
    }

    // A failed assertion leaves this helper and not the test that called it, so the calling test
    // goes on to its next check.
    template <class T>
    static void expectBundledError(const BibleResult<T>& result, const QString& description)
    {
        ASSERT_FALSE(result);
        ASSERT_TRUE(result.error().bundledDataError()) << describe(result.error());
        EXPECT_EQ(result.error().description(), description);
    }
};

TEST_F(BibleBundledResourcesTest, AMissingFileIsNamedAndNoFolderMeansEveryFileIsMissing)
{
    // The database is looked for before its manifest, so it is the one named when both are
    // missing.
    expectBundledError(BibleBundledResources(QString(), pins).descriptor(),
                       QStringLiteral("Recurso bíblico ausente: velmo-bible.sqlite."));
    // With the database in place, the same call gets one step further and names the manifest.
    put(QStringLiteral("velmo-bible.sqlite"));
    expectBundledError(resources.descriptor(),
                       QStringLiteral("Recurso bíblico ausente: corpus-manifest.json."));
    expectBundledError(resources.academicDescriptor(),
                       QStringLiteral("Recurso bíblico ausente: velmo-bible-academic.sqlite."));
    expectBundledError(
        resources.crossReferenceCompressedArchivePath(),
        QStringLiteral("Recurso bíblico ausente: velmo-bible-cross-references.sqlite.zst."));
    expectBundledError(resources.thirdPartyNotices(),
                       QStringLiteral("Recurso bíblico ausente: THIRD_PARTY_NOTICES.md."));
    // The gloss file is named first, although building the index also needs the academic database,
    // which is missing as well.
    expectBundledError(resources.makeLexicalGlossIndex(),
                       QStringLiteral("Recurso bíblico ausente: lexical-glosses.json."));
    // The whole catalogue fails with its second manifest; the first is not given alone.
    put(QStringLiteral("corpus-manifest-porbr2018.json"),
        corpusManifest(
            reviewed(QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0")))
            .encoded(true));
    expectBundledError(resources.optionalTranslationPacks(),
                       QStringLiteral("Recurso bíblico ausente: corpus-manifest-engwebp.json."));
}

// A main corpus whose manifest names another digest than the pinned one is refused before the
// start reads it: a database rewritten together with a manifest to match is not this build's.
TEST_F(BibleBundledResourcesTest, AMainCorpusOtherThanThePinnedOneIsRefused)
{
    // One byte is enough, because the descriptor compares the manifest's digest with the pin and
    // does not hash the database; otherwise the accepted case at the end would fail too.
    put(QStringLiteral("velmo-bible.sqlite"));
    put(QStringLiteral("corpus-manifest.json"),
        corpusManifest(
            reviewed(QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0")))
            .encoded(true));
    BibleBundledPinnedValues pinned = pins;
    // Differs from the manifest's run of letters a, as a database swapped together with its
    // manifest would.
    pinned.mainCorpusDatabaseChecksumSHA256 = QString(64, u'b');
    expectBundledError(BibleBundledResources(folder.path(), pinned).descriptor(),
                       QStringLiteral("Distribuição do corpus bloqueada: ") +
                           mainCorpusChangedReason);
    // The same hex value in capitals is still refused: digests are compared as text, case
    // included.
    pinned.mainCorpusDatabaseChecksumSHA256 = QString(64, u'A');
    expectBundledError(BibleBundledResources(folder.path(), pinned).descriptor(),
                       QStringLiteral("Distribuição do corpus bloqueada: ") +
                           mainCorpusChangedReason);
    // The exact spelling passes, which shows that the two refusals came from the digest and not
    // from the other contents of the folder.
    pinned.mainCorpusDatabaseChecksumSHA256 = QString(64, u'a');
    BibleResult<BibleSeedDescriptor> accepted =
        BibleBundledResources(folder.path(), pinned).descriptor();
    ASSERT_TRUE(accepted) << describe(accepted.error());
    EXPECT_EQ(accepted.value().manifest.databaseChecksumSHA256, QString(64, u'a'));
}

TEST_F(BibleBundledResourcesTest, TheCatalogueNamesEachArchiveOnTheDownloadServer)
{
    // Both manifests must be there, since the catalogue is given whole or not at all. Their
    // dataset is not a translation, and the names and languages checked below do not come from it.
    for (const char* id : {"porbr2018", "engwebp"})
        put(QStringLiteral("corpus-manifest-%1.json").arg(QLatin1String(id)),
            corpusManifest(openBible()).encoded(true));
    BibleResult<QList<BibleOptionalTranslationPack>> packs = resources.optionalTranslationPacks();
    ASSERT_TRUE(packs) << describe(packs.error());
    // Stops the test before at(1) could reach past the end of a shorter list.
    ASSERT_EQ(packs.value().size(), 2);
    // The order is fixed, with the Portuguese pack first and the English one second.
    const BibleOptionalTranslationPack& english = packs.value().at(1);
    EXPECT_EQ(english.id, QStringLiteral("engwebp"));
    EXPECT_EQ(english.abbreviation, QStringLiteral("WEB"));
    EXPECT_EQ(english.languageCode, QStringLiteral("en-US"));
    // Only a path: no server is built into the program.
    EXPECT_EQ(english.archiveURL.toString(),
              QStringLiteral("/bible/2026-09-30/velmo-bible-engwebp.sqlite.zst"));
    // The digit 5 belongs to the last pin; a 4 here would mean that the two translations' pins
    // were swapped.
    EXPECT_EQ(english.archiveChecksumSHA256, QString(64, u'5'));
    EXPECT_EQ(packs.value().first().name, QStringLiteral("Bíblia Livre"));
}

TEST_F(BibleBundledResourcesTest, WhatTheFolderMustNotHoldIsRefused)
{
    // An uncompressed pack beside the compressed one is refused first.
    put(QStringLiteral("velmo-bible-cross-references.sqlite"));
    // This one byte is not a valid archive, so the expected message also shows that the refusal
    // comes before any attempt to unpack it.
    put(QStringLiteral("velmo-bible-cross-references.sqlite.zst"));
    expectBundledError(resources.crossReferenceDescriptor(folder.filePath(QStringLiteral("out"))),
                       QStringLiteral("Distribuição do corpus bloqueada: Recurso bruto obsoleto "
                                      "no bundle; reconstrua a distribuição."));
    // With the raw pack gone, the next call gets as far as the manifest's digest.
    QFile::remove(folder.filePath(QStringLiteral("velmo-bible-cross-references.sqlite")));
    // The pinned digest in capitals is another digest; nothing is restored.
    BibleBundledPinnedValues lettered = pins;
    // A pin made of digits would read the same in capitals, so this case needs one made of
    // letters.
    lettered.crossReferenceCompressedResource.databaseChecksumSHA256 = QString(64, u'a');
    // The manifest is built with the matching digest and patched after encoding, so the letter
    // case of the digest is its one difference from the pin.
    put(QStringLiteral("cross-reference-manifest.json"),
        BibleEvidencePackManifest(QStringLiteral("velmo-bible-cross-references"),
                                  QStringLiteral("v1"), 1, utcSeconds(1790000000),
                                  QString(64, u'a'), {openBible()}, 300001, 0, 0)
            .encoded(true)
            .replace(QByteArray(64, 'a'), QByteArray(64, 'A')));
    expectBundledError(BibleBundledResources(folder.path(), lettered)
                           .crossReferenceDescriptor(folder.filePath(QStringLiteral("out"))),
                       QStringLiteral("Distribuição do corpus bloqueada: Checksum das referências "
                                      "cruzadas divergente."));
    // The refusal comes before the output folder is created, so a failed call leaves nothing
    // behind.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("out"))));
    // A dataset outside the store's allowlist bars the corpus, with the registry's reason.
    put(QStringLiteral("velmo-bible.sqlite"));
    // Well formed, and with a record the fixture can make installable, yet its dataset is not one
    // the store allows.
    put(QStringLiteral("corpus-manifest.json"),
        corpusManifest(
            manifestOf(installableRecord(QStringLiteral("test.text"), QStringLiteral("1"))))
            .encoded(true));
    BibleResult<BibleSeedDescriptor> barred = resources.descriptor();
    ASSERT_FALSE(barred);
    ASSERT_TRUE(barred.error().bundledDataError());
    // The case is checked apart from the text, since callers can tell a blocked distribution from
    // a missing file by it.
    EXPECT_EQ(barred.error().bundledDataError()->which(),
              BibleBundledDataError::Case::distributionBlocked);
    EXPECT_TRUE(barred.error().description().startsWith(
        QStringLiteral("Distribuição do corpus bloqueada: ")));
}

// This build's data folder, when the corpus was built: the compiled-in sizes and digests are
// those of the files shipped and published.
TEST(BibleBundledCorpusTest, ThePinsAreThoseOfTheFilesThisBuildShipped)
{
    const QString data = BibleBundledCorpus::dataFolder();
    // A checkout without the datasets has no corpus to compare, so the test is skipped and not
    // failed.
    if (!QFileInfo::exists(QDir(data).filePath(QStringLiteral("corpus-manifest.json"))))
        GTEST_SKIP() << "the corpus was not built (no Bible datasets beside the checkout)";
    EXPECT_TRUE(data.endsWith(QStringLiteral("/share/orv-velmo/bible")));
    BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
    ASSERT_TRUE(main) << describe(main.error());
    // Here the database is really hashed, which the descriptor does not do by itself; this ties
    // the compiled-in pin to the shipped bytes.
    EXPECT_EQ(SHA256Checksum::digest(main.value().databasePath).value(),
              BibleBundledCorpus::shipped().pins().mainCorpusDatabaseChecksumSHA256);
    const BibleCompressedResource& pinned = BibleBundledCorpus::crossReferenceCompressedResource();
    BibleResult<QString> archive = BibleBundledCorpus::crossReferenceCompressedArchivePath();
    ASSERT_TRUE(archive) << describe(archive.error());
    // The size is compared as well as the digest, because both are compiled in and either could
    // fall out of step with the file.
    EXPECT_EQ(QFileInfo(archive.value()).size(), pinned.archiveBytes);
    EXPECT_EQ(SHA256Checksum::digest(archive.value()).value(), pinned.archiveChecksumSHA256);
    // Receives the unpacked database and must live until its size and digest have been read below.
    QTemporaryDir restored;
    BibleResult<BibleEvidencePackDescriptor> pack =
        BibleBundledCorpus::crossReferenceDescriptor(restored.path());
    ASSERT_TRUE(pack) << describe(pack.error());
    // These are the values of the unpacked database; the two checks further up are about the
    // compressed archive.
    EXPECT_EQ(QFileInfo(pack.value().databasePath).size(), pinned.databaseBytes);
    EXPECT_EQ(SHA256Checksum::digest(pack.value().databasePath).value(),
              pinned.databaseChecksumSHA256);
    BibleResult<QList<BibleOptionalTranslationPack>> packs =
        BibleBundledCorpus::optionalTranslationPacks();
    ASSERT_TRUE(packs) << describe(packs.error());
    for (const BibleOptionalTranslationPack& translation : packs.value()) {
        // The archives for download are kept apart from the data folder. Just the last part of the
        // URL's path is used, so the server folder in front of it does not matter here.
        const QString published =
            QDir(QStringLiteral(ORV_BIBLE_DOWNLOADS_DIR))
                .filePath(QFileInfo(translation.archiveURL.path()).fileName());
        EXPECT_EQ(QFileInfo(published).size(), translation.archiveBytes);
        EXPECT_EQ(SHA256Checksum::digest(published).value(), translation.archiveChecksumSHA256);
    }
    BibleResult<QString> notices = BibleBundledCorpus::thirdPartyNotices();
    ASSERT_TRUE(notices) << describe(notices.error());
    // The notices must name a dataset together with its version, and below that a licence by its
    // identifier.
    EXPECT_TRUE(notices.value().contains(QStringLiteral("openbible.cross-references@2026-02-23")));
    EXPECT_TRUE(notices.value().contains(QStringLiteral("CC-BY-3.0-BR")));
    // The gloss index answers the same every time in a process, an error included.
    const BibleResult<BibleLexicalGlossIndex> first = BibleBundledCorpus::lexicalGlossIndex();
    const BibleResult<BibleLexicalGlossIndex> again = BibleBundledCorpus::lexicalGlossIndex();
    // Comparing the outcome first makes it sound to read both errors in the branch below: if one
    // call failed, so did the other.
    ASSERT_EQ(first.ok(), again.ok());
    if (!first) {
        EXPECT_EQ(first.error(), again.error());
    }
}

// The gloss index checks the academic database's digest before it trusts the glosses. A proof
// that the database's whole check passed, for the file as it is and the manifest's digest,
// spares reading it: here the file is not the one the digest names, so only the proof lets the
// index through, and a proof of another digest does not.
TEST(BibleBundledCorpusTest, AProofOfTheAcademicDatabaseSparesTheGlossIndexReadingIt)
{
    const QString data = BibleBundledCorpus::dataFolder();
    if (!QFileInfo::exists(QDir(data).filePath(QStringLiteral("lexical-glosses.json"))))
        GTEST_SKIP() << "the corpus was not built (no Bible datasets beside the checkout)";
    QTemporaryDir folder;
    for (const char* name : {"academic-manifest.json", "lexical-glosses.json"})
        ASSERT_TRUE(QFile::copy(QDir(data).filePath(QLatin1String(name)),
                                folder.filePath(QLatin1String(name))));
    const QString academic = folder.filePath(QStringLiteral("velmo-bible-academic.sqlite"));
    // These 4096 bytes are not a database and do not have the manifest's digest, so any path that
    // hashes the file ends in the mismatch error.
    writeTestFile(academic, QByteArray(4096, 'a'));
    const BibleBundledResources resources(folder.path(), BibleBundledCorpus::shipped().pins());
    // Read from the copied manifest. The descriptor succeeds despite the false database, so it
    // does not check the contents itself.
    const QString digest = resources.academicDescriptor().value().manifest.databaseChecksumSHA256;
    const QString proofsPath = folder.filePath(QStringLiteral("proofs.json"));

    // Holds no proof yet; the loop below depends on that.
    const BibleValidationProofs none = proofsAfterChangeOf(academic, proofsPath);
    const ImportGuardError mismatch =
        ImportGuardError::checksumMismatch(QStringLiteral("lexical-glosses academic database"));
    // Passing no proofs and passing an empty set must behave alike: the file is read and refused.
    // The cast gives both list elements the same pointer type, without which the list's type could
    // not be deduced.
    for (const BibleValidationProofs* proofs :
         {static_cast<const BibleValidationProofs*>(nullptr), &none}) {
        BibleResult<BibleLexicalGlossIndex> refused = resources.makeLexicalGlossIndex(proofs);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().importGuardError(), mismatch);
    }

    // Records a proof for this same file but under another digest. It has to come after the loop,
    // which needs the set still empty.
    none.record(none.begin(academic, QString(64, u'e')));
    BibleResult<BibleLexicalGlossIndex> refused = resources.makeLexicalGlossIndex(&none);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(), mismatch);

    // A separate set of proofs, so the one recorded for the wrong digest plays no part in the
    // success.
    const BibleValidationProofs proven = proofsAfterChangeOf(academic, proofsPath);
    // The file is the same as in the refusals; the digest given to begin is what now agrees with
    // the manifest.
    proven.record(proven.begin(academic, digest));
    BibleResult<BibleLexicalGlossIndex> index = resources.makeLexicalGlossIndex(&proven);
    ASSERT_TRUE(index) << describe(index.error());
    // The index equals the one built from the shipped folder, so sparing the read changes nothing
    // in the glosses themselves.
    EXPECT_EQ(index.value(), BibleBundledCorpus::lexicalGlossIndex().value());
}

} // namespace
} // namespace BibleKit
