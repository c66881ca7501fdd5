// The engine's two starts over the study corpus written as the program ships it: every database
// checked before any is opened and before any legacy copy goes, the first refusal returned with
// nothing left open, and the installing start placing writable copies.
#include "BibleKit/Engine/BibleEngine.h"
#include "BibleKit/Engine/BibleEngineLoader.h"

#include "BibleEngineFixture.h"

namespace BibleKit {
namespace {

using namespace BibleEngineFixture;

// The written corpora are static and shared between tests, so a test must leave them unchanged:
// what it alters goes into its own folder or into a copy of a descriptor.
class BibleEngineBootstrapTest : public testing::Test {
protected:
    // Written once per run, and the pack of 300,001 links only for the tests that check it.
    static const Files& withPacks()
    {
        // Made on first use and kept, so later callers get a reference to the same files.
        if (!validated)
            validated = std::make_unique<Files>(true);
        return *validated;
    }
    static const Files& plain()
    {
        if (!unvalidated)
            unvalidated = std::make_unique<Files>(false);
        return *unvalidated;
    }
    // Lets go of both sets when the suite ends; references handed out by withPacks and plain are
    // dead after this.
    static void TearDownTestSuite()
    {
        validated.reset();
        unvalidated.reset();
    }

    // A copy of a shipped corpus left by an older version, which the start may delete.
    BibleLegacyCopyCandidate legacyCopy()
    {
        // The accepted digest is computed from the same bytes that are written, so this copy
        // qualifies for removal. A second call writes the file again at the same path, which lets
        // a test offer it once more after a start has deleted it.
        const QString path = folder.filePath(QStringLiteral("old/velmo-bible.sqlite"));
        QDir().mkpath(QFileInfo(path).path());
        writeTestFile(path, "old corpus");
        return BibleLegacyCopyCandidate(path,
                                        {SHA256Checksum::digest(QByteArrayLiteral("old corpus"))});
    }

    // Starts without optional translations, and on the plain corpus when no seed is given.
    // value_or evaluates its argument either way, so plain() writes its files on first use even if
    // a seed is passed.
    static BibleResult<BibleEngine::Bootstrap>
    startReadOnly(const std::optional<BibleEvidencePackDescriptor>& crossReferences,
                  const std::optional<BibleAcademicPackDescriptor>& academic,
                  const std::optional<BibleLexicalGlossIndex>& index,
                  const QList<BibleLegacyCopyCandidate>& candidates = {},
                  const std::optional<BibleSeedDescriptor>& seed = std::nullopt)
    {
        return BibleEngine::bootstrapBundledReadOnly(seed.value_or(plain().seed), {},
                                                     crossReferences, academic, index, candidates,
                                                     registry());
    }

    static inline std::unique_ptr<Files> validated;
    static inline std::unique_ptr<Files> unvalidated;
    QTemporaryDir folder;
};

TEST_F(BibleEngineBootstrapTest, TheShippedDatabasesOpenWhereTheyAre)
{
    const Files* shared = &withPacks();
    const BibleLegacyCopyCandidate old = legacyCopy();
    BibleEngine::TranslationStores optional;
    // release hands the opened store from its unique_ptr to the shared_ptr, which then owns it.
    // Optional translations are passed as stores already open, unlike the packs, which are passed
    // as descriptors.
    optional.emplace(QStringLiteral("engwebp"),
                     std::shared_ptr<const BibleStore>(
                         BibleStore::open(shared->optionalPath, false).value().release()));
    BibleResult<BibleEngine::Bootstrap> started = BibleEngine::bootstrapBundledReadOnly(
        shared->seed, optional, shared->crossReferenceSeed, shared->academicSeed,
        shared->glossIndex, {old}, registry());
    ASSERT_TRUE(started) << describe(started.error());
    EXPECT_EQ(started.value().installResult, BibleInstallResult::bundledReadOnlyWithCleanup);
    EXPECT_FALSE(QFileInfo::exists(old.databasePath));
    // A reference into started, so it is valid only while that result lives.
    const BibleEngine& engine = *started.value().engine;
    // Each path equals the shipped one: this start reads the files in place and makes no copies.
    EXPECT_EQ(engine.store().databasePath(), shared->mainPath);
    EXPECT_EQ(engine.crossReferenceStore()->databasePath(), shared->crossReferencePath);
    EXPECT_EQ(engine.academicStore()->databasePath(), shared->academicPath);
    EXPECT_EQ(engine.optionalTranslationStores().size(), 1);
    EXPECT_EQ(engine.lexicalGlossIndex(), shared->glossIndex);
    EXPECT_EQ(engine.contextBuilder(), BibleStudyContextBuilder(40, 12000));
    // Four links at most are asked for, and the first is the one with 950 votes.
    EXPECT_EQ(engine.crossReferences(BibleReference(QStringLiteral("JHN"), 3, 16), 4)
                  .value()
                  .first()
                  .votes,
              950);

    // legacyCopy writes the deleted file again. The packs are left out this time, and the cleanup
    // still happens without them.
    BibleResult<BibleEngine::Bootstrap> again =
        startReadOnly(std::nullopt, std::nullopt, std::nullopt, {legacyCopy()}, shared->seed);
    ASSERT_TRUE(again) << describe(again.error());
    // The copy's digest is accepted, so it went again; a list with nothing to remove is plain.
    EXPECT_EQ(again.value().installResult, BibleInstallResult::bundledReadOnlyWithCleanup);
    // With no candidates the result is plain bundledReadOnly, and a pack that is not given shows
    // up as a null store, not as an error.
    BibleResult<BibleEngine::Bootstrap> mainOnly =
        startReadOnly(std::nullopt, std::nullopt, std::nullopt, {}, shared->seed);
    ASSERT_TRUE(mainOnly);
    EXPECT_EQ(mainOnly.value().installResult, BibleInstallResult::bundledReadOnly);
    EXPECT_FALSE(mainOnly.value().engine->crossReferenceStore());
    EXPECT_FALSE(mainOnly.value().engine->academicStore());
    EXPECT_TRUE(mainOnly.value().engine->optionalTranslationStores().empty());
}

TEST_F(BibleEngineBootstrapTest, AGlossIndexMustBelongToTheAcademicPackGiven)
{
    const Files* shared = &plain();
    const BibleLegacyCopyCandidate old = legacyCopy();
    // Checked before any file is read: even a missing main corpus is not reached.
    const BibleSeedDescriptor missing{folder.filePath(QStringLiteral("none.sqlite")),
                                      shared->seed.manifest};
    // The same digest in upper case stands for the same bytes, yet it is refused: the index's
    // digest and the manifest's are compared with their case.
    BibleAcademicPackDescriptor otherCase = shared->academicSeed;
    otherCase.manifest.databaseChecksumSHA256 = otherCase.manifest.databaseChecksumSHA256.toUpper();
    // An index with no academic pack at all is refused with the same error as one whose pack does
    // not match.
    const std::optional<BibleAcademicPackDescriptor> academicSeeds[] = {std::nullopt, otherCase};
    for (const std::optional<BibleAcademicPackDescriptor>& academic : academicSeeds) {
        BibleResult<BibleEngine::Bootstrap> refused =
            startReadOnly(std::nullopt, academic, shared->glossIndex, {old}, missing);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().description(),
                  QStringLiteral("O arquivo não corresponde ao checksum aprovado: lexical-glosses "
                                 "academic database."));
        // The installing start makes this check first too, so its error equals the read-only one
        // although its main corpus is just as absent.
        BibleResult<BibleEngine::Bootstrap> notInstalled =
            BibleEngine::bootstrap(missing, std::nullopt, academic, shared->glossIndex,
                                   folder.filePath(QStringLiteral("installed.sqlite")),
                                   std::nullopt, std::nullopt, registry());
        ASSERT_FALSE(notInstalled);
        EXPECT_EQ(notInstalled.error(), refused.error());
    }
    // The refusals came before any file was changed: the legacy copy is still there and no corpus
    // was installed.
    EXPECT_TRUE(QFileInfo::exists(old.databasePath));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("installed.sqlite"))));
    // The academic pack present without its index is no fault of the start.
    EXPECT_TRUE(startReadOnly(std::nullopt, shared->academicSeed, std::nullopt));
}

TEST_F(BibleEngineBootstrapTest, ARefusedPackStopsTheStartAndKeepsTheLegacyCopies)
{
    const Files* shared = &withPacks();
    const BibleLegacyCopyCandidate old = legacyCopy();
    // Only this copy of the manifest changes. The file on disk is the shipped one, so the mismatch
    // shows that its digest is really compared.
    BibleAcademicPackDescriptor wrongDigest = shared->academicSeed;
    wrongDigest.manifest.databaseChecksumSHA256 = QString(64, u'0');
    // The main corpus and the links are the valid ones, so the refusal comes from the academic
    // pack alone, and the error names its file. The old copy stays although the main corpus itself
    // is good.
    BibleResult<BibleEngine::Bootstrap> refused =
        startReadOnly(shared->crossReferenceSeed, wrongDigest, std::nullopt, {old}, shared->seed);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible-academic.sqlite")))
        << describe(refused.error());
    EXPECT_TRUE(QFileInfo::exists(old.databasePath));

    // Here the digest still matches and only one expected count is changed, so the refusal shows
    // that the pack's contents are held against the manifest as well as its bytes.
    BibleEvidencePackDescriptor fewerLinks = shared->crossReferenceSeed;
    fewerLinks.manifest.expectedNegativeVoteCount = 0;
    EXPECT_FALSE(
        startReadOnly(fewerLinks, shared->academicSeed, std::nullopt, {old}, shared->seed));
    EXPECT_TRUE(QFileInfo::exists(old.databasePath));
}

TEST_F(BibleEngineBootstrapTest, TheInstallingStartPlacesWritableCopies)
{
    const Files* shared = &withPacks();
    const QString main = folder.filePath(QStringLiteral("data/velmo-bible.sqlite"));
    const QString crossReferences = folder.filePath(QStringLiteral("data/x.sqlite"));
    const QString academic = folder.filePath(QStringLiteral("data/a.sqlite"));
    // Both calls use the same sources and destinations, so the second one meets what the first
    // left behind.
    const auto install = [&] {
        return BibleEngine::bootstrap(shared->seed, shared->crossReferenceSeed,
                                      shared->academicSeed, shared->glossIndex, main,
                                      crossReferences, academic, registry());
    };
    BibleResult<BibleEngine::Bootstrap> first = install();
    ASSERT_TRUE(first) << describe(first.error());
    EXPECT_EQ(first.value().installResult, BibleInstallResult::installed);
    // The stores open on the placed copies, not on the shipped files.
    EXPECT_EQ(first.value().engine->store().databasePath(), main);
    EXPECT_EQ(first.value().engine->crossReferenceStore()->databasePath(), crossReferences);
    EXPECT_EQ(first.value().engine->academicStore()->databasePath(), academic);
    EXPECT_TRUE(first.value().engine->optionalTranslationStores().empty());

    // A second start finds the main corpus current, whatever the packs' installers say.
    QFile::remove(academic);
    BibleResult<BibleEngine::Bootstrap> second = install();
    ASSERT_TRUE(second) << describe(second.error());
    // The result speaks for the main corpus alone: the academic pack was removed and is placed
    // afresh by this start, yet the answer is alreadyCurrent.
    EXPECT_EQ(second.value().installResult, BibleInstallResult::alreadyCurrent);
    EXPECT_TRUE(QFileInfo::exists(academic));
}

TEST_F(BibleEngineBootstrapTest, TheInstallingStartDefaultsToTheDataHome)
{
    const Files* shared = &plain();
    // The variable belongs to the whole process, so it is put back right after the start and
    // before the first ASSERT, which could leave the test early. If it was unset, previous is
    // empty and the variable ends up set but empty, which the XDG rules treat as unset.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toUtf8());
    // No destinations are given, so the start picks its own paths under the data home, for the
    // main corpus and for the academic pack.
    BibleResult<BibleEngine::Bootstrap> started =
        BibleEngine::bootstrap(shared->seed, std::nullopt, shared->academicSeed, std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt, registry());
    qputenv("XDG_DATA_HOME", previous);
    ASSERT_TRUE(started) << describe(started.error());
    const QString bible = folder.filePath(QStringLiteral("home/Ov Velmo/Bible/"));
    EXPECT_EQ(started.value().engine->store().databasePath(), bible + "velmo-bible.sqlite");
    EXPECT_EQ(started.value().engine->academicStore()->databasePath(),
              bible + "velmo-bible-academic.sqlite");
}

TEST_F(BibleEngineBootstrapTest, TheLoaderStartsOnAWorkerAndAnswersWithAFuture)
{
    const Files* shared = &plain();
    // The future carries the same kind of result as a direct call, so the test waits for it and
    // then checks it in the same way.
    QFuture<BibleResult<BibleEngine::Bootstrap>> started = BibleEngineLoader::startBundledReadOnly(
        shared->seed, {}, std::nullopt, shared->academicSeed, shared->glossIndex, {}, registry());
    started.waitForFinished();
    ASSERT_TRUE(started.result()) << describe(started.result().error());
    EXPECT_EQ(started.result().value().engine->academicStore()->databasePath(),
              shared->academicPath);

    // A missing main corpus comes back as an error inside a finished future, so a caller must test
    // the result and not only that the work has ended.
    QFuture<BibleResult<BibleEngine::Bootstrap>> refused = BibleEngineLoader::startBundledReadOnly(
        {folder.filePath(QStringLiteral("none.sqlite")), shared->seed.manifest}, {}, std::nullopt,
        std::nullopt, std::nullopt, {}, registry());
    refused.waitForFinished();
    EXPECT_FALSE(refused.result());
}

} // namespace
} // namespace BibleKit
