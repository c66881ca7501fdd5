/*
 * Opens the Bible databases and gathers their stores into an engine that is shared as const. The
 * bundled route reads the databases where they lie, either in one call or as a reading engine
 * first and the study packs later; bootstrap() installs copies and opens those. On both routes a
 * gloss index is matched to its academic pack before any database is touched. The first failing
 * step returns its error, so an engine is built only after all of them succeed. Adding study packs
 * makes a new engine that shares the reading engine's stores.
 */
#include "BibleKit/Engine/BibleEngine.h"

namespace BibleKit {
namespace {

// Goes into the installers' default paths, so it matters only where the caller gives no
// destination.
const QString engineApplicationFolder = QStringLiteral("Ov Velmo");

BibleStudyContextBuilder engineContextBuilder()
{
    return BibleStudyContextBuilder(40, 12000);
}

// A gloss index belongs to one academic pack: without that pack, or for another build of it,
// nothing is read or changed.
BibleResult<void> checkGlossIndex(const std::optional<BibleLexicalGlossIndex>& index,
                                  const std::optional<BibleAcademicPackDescriptor>& academicSeed)
{
    // An index is optional even when there is an academic pack; the reverse does not hold, as an
    // index without its pack is refused below.
    if (!index)
        return {};
    if (!academicSeed ||
        academicSeed->manifest.databaseChecksumSHA256 != index->academicDatabaseChecksumSHA256())
        return ImportGuardError::checksumMismatch(
            QStringLiteral("lexical-glosses academic database"));
    return {};
}

// The store is opened with a single owner and then handed over to shared, read-only ownership, so
// several engines can hold it. The bundled route passes false for the integrity check because it
// validates the database beforehand; the install route passes true.
template <class Store>
BibleResult<std::shared_ptr<const Store>> openEngineStore(const QString& path, bool verifyIntegrity)
{
    BibleResult<std::unique_ptr<Store>> opened = Store::open(path, verifyIntegrity);
    if (!opened)
        return opened.error();
    return std::shared_ptr<const Store>(std::move(opened).value());
}

// An optional pack, when given, opened where it is; no store without one.
template <class Store, class Descriptor>
BibleResult<std::shared_ptr<const Store>> openPackInPlace(const std::optional<Descriptor>& seed)
{
    // A null store is a success here and means the pack was not asked for; callers tell it from a
    // failure by the result.
    if (!seed)
        return std::shared_ptr<const Store>();
    return openEngineStore<Store>(seed->databasePath, false);
}

// An optional pack, when given: installed at the given path, or at its installer's default
// for its pack id, then opened with the integrity check.
template <class Store, class Descriptor>
BibleResult<std::shared_ptr<const Store>>
installAndOpen(const std::optional<Descriptor>& seed, const std::optional<QString>& given,
               const LicenseRegistry& registry,
               BibleResult<QString> (*defaultPath)(const QString&, const QString&),
               BibleResult<BibleInstallResult> (*install)(const Descriptor&, const QString&,
                                                          const LicenseRegistry&))
{
    if (!seed)
        return std::shared_ptr<const Store>();
    // A path from the caller wins; the installer's default is worked out only without one, and it
    // can fail too.
    BibleResult<QString> destination =
        given ? BibleResult<QString>(*given)
              : defaultPath(seed->manifest.packID, engineApplicationFolder);
    if (!destination)
        return destination.error();
    // Only a failure is passed on. What the installer did for this pack is dropped, and
    // bootstrap() reports the result for the main corpus alone.
    if (BibleResult<BibleInstallResult> installed = install(*seed, destination.value(), registry);
        !installed)
        return installed.error();
    return openEngineStore<Store>(destination.value(), true);
}

} // namespace

// Checks nothing itself. The main store must not be null, since routedStore() and
// setMemoryMapped() dereference it, and the same goes for each translation store; the
// cross-reference and academic stores may be null.
BibleEngine::BibleEngine(std::shared_ptr<const BibleStore> store,
                         TranslationStores optionalTranslationStores,
                         std::shared_ptr<const BibleCrossReferenceStore> crossReferenceStore,
                         std::shared_ptr<const BibleAcademicStore> academicStore,
                         std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                         LicenseRegistry registry, BibleStudyContextBuilder contextBuilder)
    : m_store(std::move(store)), m_optionalTranslationStores(std::move(optionalTranslationStores)),
      m_crossReferenceStore(std::move(crossReferenceStore)),
      m_academicStore(std::move(academicStore)), m_lexicalGlossIndex(std::move(lexicalGlossIndex)),
      m_registry(std::move(registry)), m_contextBuilder(std::move(contextBuilder))
{
}

BibleResult<BibleEngine::Bootstrap> BibleEngine::bootstrapBundledReadOnly(
    const BibleSeedDescriptor& seed, TranslationStores optionalTranslationStores,
    const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
    const std::optional<BibleAcademicPackDescriptor>& academicSeed,
    std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
    const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates, LicenseRegistry registry,
    const BibleValidationProofs* proofs)
{
    // Runs before the corpus is validated and opened, so a mismatched index stops the call before
    // that work.
    if (BibleResult<void> guarded = checkGlossIndex(lexicalGlossIndex, academicSeed); !guarded)
        return guarded.error();
    BibleResult<std::shared_ptr<const BibleEngine>> reading =
        openBundledReading(seed, std::move(optionalTranslationStores), std::move(registry), proofs);
    if (!reading)
        return reading.error();
    // The registry was moved into the reading engine and is read from there. That engine is only a
    // step on the way: its stores live on because the new engine shares them.
    return attachStudyPacks(*reading.value(), crossReferenceSeed, academicSeed,
                            std::move(lexicalGlossIndex), legacyCopyCandidates, proofs);
}

BibleResult<std::shared_ptr<const BibleEngine>>
BibleEngine::openBundledReading(const BibleSeedDescriptor& seed,
                                TranslationStores optionalTranslationStores,
                                LicenseRegistry registry, const BibleValidationProofs* proofs,
                                const QString& pinnedChecksumSHA256)
{
    // An empty pinned checksum selects the general validation against the manifest, any other
    // value the pinned one. Either must succeed before the store is opened.
    const BibleResult<void> valid =
        pinnedChecksumSHA256.isEmpty()
            ? BibleCorpusInstaller::validateDatabase(seed.databasePath, seed.manifest, registry,
                                                     false, proofs)
            : BibleCorpusInstaller::validatePinnedDatabase(seed.databasePath, seed.manifest,
                                                           pinnedChecksumSHA256, registry, proofs);
    if (!valid)
        return valid.error();
    BibleResult<std::shared_ptr<const BibleStore>> store =
        openEngineStore<BibleStore>(seed.databasePath, false);
    if (!store)
        return store.error();
    // This engine can already read verses but has no cross-references, academic store or gloss
    // index; withBundledStudyPacks() makes a fuller one from it.
    return std::make_shared<const BibleEngine>(
        std::move(store).value(), std::move(optionalTranslationStores), nullptr, nullptr,
        std::nullopt, std::move(registry), engineContextBuilder());
}

// The second step after openBundledReading(). The engine passed in is not changed, so whoever
// holds it can go on reading while the result is prepared and after it replaces it.
BibleResult<BibleEngine::Bootstrap> BibleEngine::withBundledStudyPacks(
    const BibleEngine& reading,
    const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
    const std::optional<BibleAcademicPackDescriptor>& academicSeed,
    std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
    const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates,
    const BibleValidationProofs* proofs)
{
    // Needed here as well, because attachStudyPacks() does not compare the index with the pack and
    // relies on its callers for that.
    if (BibleResult<void> guarded = checkGlossIndex(lexicalGlossIndex, academicSeed); !guarded)
        return guarded.error();
    return attachStudyPacks(reading, crossReferenceSeed, academicSeed, std::move(lexicalGlossIndex),
                            legacyCopyCandidates, proofs);
}

BibleResult<BibleEngine::Bootstrap>
BibleEngine::attachStudyPacks(const BibleEngine& reading,
                              const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
                              const std::optional<BibleAcademicPackDescriptor>& academicSeed,
                              std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                              const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates,
                              const BibleValidationProofs* proofs)
{
    // Refers to the reading engine's own registry, so the packs are judged by the same licenses as
    // the main text. The new engine gets a copy.
    const LicenseRegistry& registry = reading.registry();
    // Every pack is checked before any legacy copy goes, so a refused one leaves them all.
    if (crossReferenceSeed) {
        if (BibleResult<void> valid = BibleEvidencePackInstaller::validateDatabase(
                crossReferenceSeed->databasePath, crossReferenceSeed->manifest, registry, false,
                proofs);
            !valid)
            return valid.error();
    }
    if (academicSeed) {
        if (BibleResult<void> valid = BibleAcademicPackInstaller::validateDatabase(
                academicSeed->databasePath, academicSeed->manifest, registry, false, proofs);
            !valid)
            return valid.error();
    }
    // Gives the number of copies removed, or an error that ends the call before a pack is opened.
    BibleResult<qint64> removed =
        BibleBundledCorpusMaintenance::removeVerifiedLegacyCopies(legacyCopyCandidates);
    if (!removed)
        return removed.error();

    // A pack that was not given passes through as a null store, so the new engine simply lacks
    // that part.
    BibleResult<std::shared_ptr<const BibleCrossReferenceStore>> crossReferences =
        openPackInPlace<BibleCrossReferenceStore>(crossReferenceSeed);
    if (!crossReferences)
        return crossReferences.error();
    BibleResult<std::shared_ptr<const BibleAcademicStore>> academic =
        openPackInPlace<BibleAcademicStore>(academicSeed);
    if (!academic)
        return academic.error();
    // The main and translation stores are shared with the reading engine, not opened again. The
    // packs and the index come from the arguments alone; those the reading engine may already hold
    // are not carried over.
    auto engine = std::make_shared<const BibleEngine>(
        reading.m_store, reading.m_optionalTranslationStores, std::move(crossReferences).value(),
        std::move(academic).value(), std::move(lexicalGlossIndex), registry,
        engineContextBuilder());
    // The count only chooses the status: 0 removed gives bundledReadOnly, 1 or more the variant
    // with cleanup.
    return Bootstrap{std::move(engine), removed.value() > 0
                                            ? BibleInstallResult::bundledReadOnlyWithCleanup
                                            : BibleInstallResult::bundledReadOnly};
}

// Installs and opens the main corpus, then the cross-references, then the academic pack. A later
// failure returns its error but does not undo earlier installs.
BibleResult<BibleEngine::Bootstrap>
BibleEngine::bootstrap(const BibleSeedDescriptor& seed,
                       const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
                       const std::optional<BibleAcademicPackDescriptor>& academicSeed,
                       std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                       const std::optional<QString>& destinationPath,
                       const std::optional<QString>& crossReferenceDestinationPath,
                       const std::optional<QString>& academicDestinationPath,
                       LicenseRegistry registry)
{
    if (BibleResult<void> guarded = checkGlossIndex(lexicalGlossIndex, academicSeed); !guarded)
        return guarded.error();
    BibleResult<QString> destination =
        destinationPath ? BibleResult<QString>(*destinationPath)
                        : BibleCorpusInstaller::defaultDatabasePath(engineApplicationFolder);
    if (!destination)
        return destination.error();
    BibleResult<BibleInstallResult> installed =
        BibleCorpusInstaller::installIfNeeded(seed, destination.value(), registry);
    if (!installed)
        return installed.error();
    // The installed copy is opened, not the seed, and with the integrity check on.
    BibleResult<std::shared_ptr<const BibleStore>> store =
        openEngineStore<BibleStore>(destination.value(), true);
    if (!store)
        return store.error();
    BibleResult<std::shared_ptr<const BibleCrossReferenceStore>> crossReferences =
        installAndOpen<BibleCrossReferenceStore>(crossReferenceSeed, crossReferenceDestinationPath,
                                                 registry,
                                                 BibleEvidencePackInstaller::defaultDatabasePath,
                                                 BibleEvidencePackInstaller::installIfNeeded);
    if (!crossReferences)
        return crossReferences.error();
    BibleResult<std::shared_ptr<const BibleAcademicStore>> academic =
        installAndOpen<BibleAcademicStore>(academicSeed, academicDestinationPath, registry,
                                           BibleAcademicPackInstaller::defaultDatabasePath,
                                           BibleAcademicPackInstaller::installIfNeeded);
    if (!academic)
        return academic.error();
    // This route takes no optional translations, so routedStore() answers with the main store for
    // every id. The registry is moved only now, as the installers above still needed it.
    auto engine = std::make_shared<const BibleEngine>(
        std::move(store).value(), TranslationStores(), std::move(crossReferences).value(),
        std::move(academic).value(), std::move(lexicalGlossIndex), std::move(registry),
        engineContextBuilder());
    return Bootstrap{std::move(engine), installed.value()};
}

// Applies the setting to every store the engine has, even after one fails, and returns the first
// error. If the main store succeeds and two translations fail, the error of the first of those two
// comes back, and the other stores keep the new setting.
BibleResult<void> BibleEngine::setMemoryMapped(bool mapped) const
{
    BibleResult<void> first = m_store->setMemoryMapped(mapped);
    const auto keep = [&first](BibleResult<void> set) {
        // Once an error is held, later results are ignored, so it is never overwritten.
        if (first && !set)
            first = std::move(set);
    };
    for (const auto& translation : m_optionalTranslationStores)
        keep(translation.second->setMemoryMapped(mapped));
    // The two study stores may be absent, unlike the main one, so they are tested before use.
    if (m_crossReferenceStore)
        keep(m_crossReferenceStore->setMemoryMapped(mapped));
    if (m_academicStore)
        keep(m_academicStore->setMemoryMapped(mapped));
    return first;
}

// An unknown translation id is no error: it falls back to the main store. The reference stays
// valid only as long as something keeps that store alive, normally this engine.
const BibleStore& BibleEngine::routedStore(const QString& translationID) const
{
    const auto found = m_optionalTranslationStores.find(translationID);
    return found == m_optionalTranslationStores.end() ? *m_store : *found->second;
}

BibleResult<BibleStudyContext> BibleEngine::studyContext(const QString& question,
                                                         const BibleReference& reference,
                                                         const QString& translationID) const
{
    // A single reference goes through the list overload as a list of one, so both forms follow the
    // same path.
    return studyContext(question, QList<BibleReference>{reference}, translationID);
}

} // namespace BibleKit
