// The one entry point of the offline Bible module: the opened read-only stores of the main corpus,
// the optional translations, the cross-reference pack and the academic pack, with the gloss
// index, the licence registry and the study context builder. Immutable once built: it holds no
// cache and no state of its own, so one engine may serve any number of callers. Its stores are
// reached one at a time; each runs on its own serialised SQLite connection.
//
// It is built only by a bootstrap, which checks every database it is given before it opens any,
// and either returns a whole engine or the first error, with nothing left open.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Domain/BibleTokenGlosses.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Storage/BibleAcademicStore.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleCrossReferenceStore.h"
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"
#include "BibleKit/Storage/BibleStoragePreflight.h"
#include "BibleKit/Storage/BibleStore.h"
#include "BibleKit/Storage/BibleValidationProofs.h"
#include "BibleKit/Study/BibleStudyContextBuilder.h"

#include <functional>
#include <map>
#include <memory>

namespace BibleKit {

class BibleEngine {
public:
    // Keyed by translation id and visited in key order.
    using TranslationStores = std::map<QString, std::shared_ptr<const BibleStore>>;
    // Asked between steps of a long query; true ends it with the cancelled error.
    using Cancellation = std::function<bool()>;

    struct Bootstrap {
        std::shared_ptr<const BibleEngine> engine;
        BibleInstallResult installResult;
    };

    BibleEngine(std::shared_ptr<const BibleStore> store,
                TranslationStores optionalTranslationStores,
                std::shared_ptr<const BibleCrossReferenceStore> crossReferenceStore,
                std::shared_ptr<const BibleAcademicStore> academicStore,
                std::optional<BibleLexicalGlossIndex> lexicalGlossIndex, LicenseRegistry registry,
                BibleStudyContextBuilder contextBuilder);

    // The shipped databases used where they are: each validated in place (no integrity check;
    // with proofs, a database they hold unchanged is not read whole again), then the verified
    // legacy copies removed, then one store opened per database. The optional translation
    // stores are taken as given.
    static BibleResult<Bootstrap> bootstrapBundledReadOnly(
        const BibleSeedDescriptor& seed, TranslationStores optionalTranslationStores,
        const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
        const std::optional<BibleAcademicPackDescriptor>& academicSeed,
        std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
        const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates, LicenseRegistry registry,
        const BibleValidationProofs* proofs = nullptr);
    // The same in two steps, so that reading need not wait for the study packs: first the main
    // corpus validated in place and opened with the optional translation stores (an engine
    // without packs, whose study queries answer empty lists); given the digest the program pins
    // for it, as the pinned database it is ...
    static BibleResult<std::shared_ptr<const BibleEngine>>
    openBundledReading(const BibleSeedDescriptor& seed, TranslationStores optionalTranslationStores,
                       LicenseRegistry registry, const BibleValidationProofs* proofs = nullptr,
                       const QString& pinnedChecksumSHA256 = QString());
    // ... then the packs validated in place beside that engine's stores, the verified legacy
    // copies removed, and one engine of them all.
    static BibleResult<Bootstrap>
    withBundledStudyPacks(const BibleEngine& reading,
                          const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
                          const std::optional<BibleAcademicPackDescriptor>& academicSeed,
                          std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                          const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates,
                          const BibleValidationProofs* proofs = nullptr);
    // The shipped databases installed into writable places (the installers' defaults under the
    // folder "Ov Velmo" when no path is given) and opened with a full integrity check; no
    // optional translations. The result is the main corpus's own install result.
    static BibleResult<Bootstrap>
    bootstrap(const BibleSeedDescriptor& seed,
              const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
              const std::optional<BibleAcademicPackDescriptor>& academicSeed,
              std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
              const std::optional<QString>& destinationPath,
              const std::optional<QString>& crossReferenceDestinationPath,
              const std::optional<QString>& academicDestinationPath, LicenseRegistry registry);

    const BibleStore& store() const { return *m_store; }
    const TranslationStores& optionalTranslationStores() const
    {
        return m_optionalTranslationStores;
    }
    const BibleCrossReferenceStore* crossReferenceStore() const
    {
        return m_crossReferenceStore.get();
    }
    const BibleAcademicStore* academicStore() const { return m_academicStore.get(); }
    const std::optional<BibleLexicalGlossIndex>& lexicalGlossIndex() const
    {
        return m_lexicalGlossIndex;
    }
    const LicenseRegistry& registry() const { return m_registry; }
    // Every store's memory map, made or taken down (`SQLiteDatabase::setMemoryMapped`): down
    // while the reader is away, so that what its reads touched leaves the resident set. The
    // first failure is returned, the other stores changed even so.
    BibleResult<void> setMemoryMapped(bool mapped) const;
    const BibleStudyContextBuilder& contextBuilder() const { return m_contextBuilder; }

    // Reading. A translation id that an optional translation is keyed by goes to its store;
    // any other id to the main corpus.
    // Every store's translations, each once (an optional translation's own, not the main
    // corpus's copy), by name in the user's locale regardless of case.
    BibleResult<QList<BibleTranslation>> translations() const;
    BibleResult<QList<BibleBook>> books(const QString& translationID) const;
    BibleResult<std::optional<BibleChapter>> chapter(const QString& bookID, qint64 chapter,
                                                     const QString& translationID) const;
    BibleResult<std::optional<BibleVerse>> verse(const BibleReference& reference,
                                                 const QString& translationID) const;
    BibleResult<QList<BibleSearchResult>> search(const QString& query, const QString& translationID,
                                                 qint64 limit) const;
    // The verse in every translation that has it, once each as translations() lists them, by
    // translation id.
    BibleResult<QList<BibleVerse>> compare(const BibleReference& reference) const;
    // Every database's sources, by display name as translations() sorts names; not merged.
    BibleResult<QList<BibleSourceInfo>> sources() const;

    // Study queries; an absent pack answers with an empty list.
    BibleResult<QList<OriginalToken>> originalTokens(const BibleReference& reference) const;
    BibleResult<QHash<BibleReference, QList<OriginalToken>>> originalTokens(const QString& bookID,
                                                                            qint64 chapter) const;
    // The Hebrew of a psalm's title (Ps 3: "מִזְמ֥וֹר לְדָוִ֑ד …"), which the Hebrew text numbers
    // as a verse or two of its own and the translations print above verse 1; empty for any
    // other chapter. Its words have word studies as any verse's.
    BibleResult<QList<OriginalToken>> originalTitleTokens(const QString& bookID,
                                                          qint64 chapter) const;
    BibleResult<QList<TextualWitness>> witnesses(const BibleReference& reference) const;
    BibleResult<std::optional<BibleWordStudy>> wordStudy(const QString& tokenID,
                                                         qint64 occurrenceLimit) const;
    BibleResult<QList<BibleCrossReference>> crossReferences(const BibleReference& reference,
                                                            qint64 limit) const;
    BibleResult<QList<BibleAcademicEntry>> academicEntries(const BibleReference& reference,
                                                           qint64 limit) const;
    BibleResult<QList<BibleAcademicEntry>> academicLexicalEntries(const OriginalToken& token,
                                                                  qint64 limit) const;
    // The short Portuguese and English glosses of each token, by token id; a lemma shared by
    // several tokens is looked up once. Refused when the academic pack is open without its
    // gloss index.
    BibleResult<QHash<QString, BibleTokenGlosses>>
    lexicalGlosses(const QList<OriginalToken>& tokens, const Cancellation& isCancelled = {}) const;

    // The evidence for a question about the selected verses, bounded by the context builder.
    BibleResult<BibleStudyContext> studyContext(const QString& question,
                                                const QList<BibleReference>& references,
                                                const QString& translationID) const;
    BibleResult<BibleStudyContext> studyContext(const QString& question,
                                                const BibleReference& reference,
                                                const QString& translationID) const;

private:
    // withBundledStudyPacks past the gloss index guard, which its callers have passed.
    static BibleResult<Bootstrap>
    attachStudyPacks(const BibleEngine& reading,
                     const std::optional<BibleEvidencePackDescriptor>& crossReferenceSeed,
                     const std::optional<BibleAcademicPackDescriptor>& academicSeed,
                     std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                     const QList<BibleLegacyCopyCandidate>& legacyCopyCandidates,
                     const BibleValidationProofs* proofs);
    const BibleStore& routedStore(const QString& translationID) const;

    std::shared_ptr<const BibleStore> m_store;
    TranslationStores m_optionalTranslationStores;
    std::shared_ptr<const BibleCrossReferenceStore> m_crossReferenceStore;
    std::shared_ptr<const BibleAcademicStore> m_academicStore;
    std::optional<BibleLexicalGlossIndex> m_lexicalGlossIndex;
    LicenseRegistry m_registry;
    BibleStudyContextBuilder m_contextBuilder;
};

} // namespace BibleKit
