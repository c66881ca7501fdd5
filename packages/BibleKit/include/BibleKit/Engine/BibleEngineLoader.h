// Starts the engine from the shipped databases on a worker thread, so that the checks of the
// databases (their digests read whole) never hold the interface thread; the answer comes back as
// a future the caller continues on its own thread. The engine's stores may then be used from
// any one thread at a time.
#pragma once

#include "BibleKit/Engine/BibleEngine.h"

#include <QFuture>

namespace BibleKit::BibleEngineLoader {

QFuture<BibleResult<BibleEngine::Bootstrap>> startBundledReadOnly(
    BibleSeedDescriptor seed, BibleEngine::TranslationStores optionalTranslationStores,
    std::optional<BibleEvidencePackDescriptor> crossReferenceSeed,
    std::optional<BibleAcademicPackDescriptor> academicSeed,
    std::optional<BibleLexicalGlossIndex> lexicalGlossIndex,
    QList<BibleLegacyCopyCandidate> legacyCopyCandidates, LicenseRegistry registry);

} // namespace BibleKit::BibleEngineLoader
