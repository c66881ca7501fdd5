/*
 * Runs the engine's read-only bootstrap as a task on Qt's global thread pool and hands back a
 * future of its result, so the caller does not wait for it.
 */
#include "BibleKit/Engine/BibleEngineLoader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace BibleKit::BibleEngineLoader {

QFuture<BibleResult<BibleEngine::Bootstrap>>
startBundledReadOnly(BibleSeedDescriptor seed,
                     BibleEngine::TranslationStores optionalTranslationStores,
                     std::optional<BibleEvidencePackDescriptor> crossReferenceSeed,
                     std::optional<BibleAcademicPackDescriptor> academicSeed,
                     std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
                     QList<BibleLegacyCopyCandidate> legacyCopyCandidates, LicenseRegistry registry)
{
    // Each argument is moved into the closure, so the task owns its inputs and nothing of the
    // caller's must outlive this call.
    return QtConcurrent::run(
        [seed = std::move(seed), stores = std::move(optionalTranslationStores),
         crossReferenceSeed = std::move(crossReferenceSeed), academicSeed = std::move(academicSeed),
         index = std::move(lexicalGlossIndex), candidates = std::move(legacyCopyCandidates),
         registry = std::move(registry)]() {
            return BibleEngine::bootstrapBundledReadOnly(seed, stores, crossReferenceSeed,
                                                         academicSeed, index, candidates, registry);
        });
}

} // namespace BibleKit::BibleEngineLoader
