/*
 * Assembles the shipped engine in a reading step and a study step, and wires it into the services
 * of the feature model. The overloads taking the automation flag find their folders through
 * `placeOf` and pass them to the overloads taking explicit paths. `shared` gives the former to the
 * runtime as its builders, while `build` runs both steps in a row without a cache.
 */
#include "Bible/Feature/BibleShippedRuntime.h"

#include "Assistant/VelmoSkillControl.h"
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QDir>

using namespace BibleKit;

namespace BibleShippedRuntime {

namespace {

// The base folder's proofs of earlier checks and its "Bundled" and "Translations" folders.
struct Place {
    // Used by the study step alone, as `translations` is by the reading step.
    QString bundled;
    QString translations;
    BibleValidationProofs proofs;
};

// Joins paths below the base folder. An automation run has a temporary base, so its proofs file is
// separate from that of an ordinary run.
BibleResult<Place> placeOf(bool isRunningForAutomation)
{
    auto base = BibleRuntime::baseDirectory(isRunningForAutomation);
    if (!base)
        return base.error();
    // Reading the shipped 450 MB whole (the cross-reference archive and its restored pack too)
    // took seconds of every start.
    const QDir folder(base.value());
    return Place{
        folder.filePath(QStringLiteral("Bundled")), folder.filePath(QStringLiteral("Translations")),
        BibleValidationProofs(folder.filePath(QStringLiteral("shipped-data-proofs.json")))};
}

} // namespace

BibleResult<BibleRuntime::Engine> buildReading(bool isRunningForAutomation)
{
    const BibleResult<Place> place = placeOf(isRunningForAutomation);
    if (!place)
        return place.error();
    return buildReading(place.value().translations, place.value().proofs);
}

BibleResult<BibleRuntime::Engine> buildStudy(const BibleRuntime::Engine& reading,
                                             bool isRunningForAutomation)
{
    const BibleResult<Place> place = placeOf(isRunningForAutomation);
    if (!place)
        return place.error();
    // The engine is dereferenced, so it must not be null; the runtime calls this only with the
    // value of a successful reading build.
    return buildStudy(*reading, place.value().bundled, place.value().proofs);
}

BibleResult<BibleRuntime::Engine> buildReading(const QString& translationsFolder,
                                               const BibleValidationProofs& proofs)
{
    // A missing descriptor or pack list fails the whole reading engine, unlike a single pack in
    // the loop below.
    auto seed = BibleBundledCorpus::descriptor();
    if (!seed)
        return seed.error();
    auto packs = BibleBundledCorpus::optionalTranslationPacks();
    if (!packs)
        return packs.error();
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    BibleEngine::TranslationStores stores;
    for (const BibleOptionalTranslationPack& pack : packs.value()) {
        // A pack that is missing or does not verify is simply not offered.
        auto store =
            BibleOptionalTranslationInstaller::installedStore(pack, translationsFolder, registry);
        // Two tests: the lookup must succeed, and it must have found a store. With three packs
        // listed and one not installed, two stores go to the engine.
        if (store && store.value())
            stores.emplace(pack.id, std::shared_ptr<const BibleStore>(std::move(store.value())));
    }
    return BibleEngine::openBundledReading(
        seed.value(), std::move(stores), registry, &proofs,
        BibleBundledCorpus::shipped().pins().mainCorpusDatabaseChecksumSHA256);
}

BibleResult<BibleRuntime::Engine> buildStudy(const BibleEngine& reading,
                                             const QString& bundledFolder,
                                             const BibleValidationProofs& proofs)
{
    auto crossReferences = BibleBundledCorpus::crossReferenceDescriptor(bundledFolder, &proofs);
    if (!crossReferences)
        return crossReferences.error();
    auto academic = BibleBundledCorpus::academicDescriptor();
    if (!academic)
        return academic.error();
    // The one optional part of this step: if the glosses fail to load, the engine is still built,
    // with `nullopt` in their place. The cross-references and the academic data are required.
    auto glosses = BibleBundledCorpus::lexicalGlossIndex(&proofs);
    auto started = BibleEngine::withBundledStudyPacks(
        reading, crossReferences.value(), academic.value(),
        glosses ? std::optional(glosses.value()) : std::nullopt, {}, &proofs);
    if (!started)
        return started.error();
    return started.value().engine;
}

BibleResult<BibleRuntime::Engine> build(const QString& bundledFolder,
                                        const QString& translationsFolder,
                                        const BibleValidationProofs& proofs)
{
    BibleResult<BibleRuntime::Engine> reading = buildReading(translationsFolder, proofs);
    if (!reading)
        return reading;
    return buildStudy(*reading.value(), bundledFolder, proofs);
}

BibleRuntime& shared()
{
    // Created on the first call and never deleted, so no destructor runs at exit while its
    // executor may still be at work. The lambdas pick the flag-taking overloads, which a bare
    // overloaded name could not do.
    static BibleRuntime* runtime = new BibleRuntime(
        [](bool isRunningForAutomation) { return buildReading(isRunningForAutomation); },
        [](const BibleRuntime::Engine& reading, bool isRunningForAutomation) {
            return buildStudy(reading, isRunningForAutomation);
        },
        BibleReadScheduler::makeWorker());
    return *runtime;
}

BibleShippedCatalogue catalogue()
{
    // The functions are handed over, not called, so nothing is read until the model asks for it.
    return {BibleBundledCorpus::optionalTranslationPacks, BibleBundledCorpus::thirdPartyNotices,
            BibleBundledCorpus::bundledDatabaseSizeBytes};
}

BibleFeatureModel::Services modelServices(Platform::LanguageModel& model,
                                          Assistant::VelmoSkillControl& skills,
                                          const Platform::Clock& clock,
                                          Platform::HttpTransport* transport)
{
    // The runtime has a worker of its own, apart from the scheduler given as `reads`, so a long
    // study build does not hold up chapter reads queued there.
    return {.runtime = shared(),
            .reads = BibleReadScheduler::shared(),
            .catalogue = catalogue(),
            .assistant = {{model, skills}, Platform::UserDefaults::standard()},
            .clock = clock,
            .isRunningForAutomation = ProcessFlags::current().isIsolated(),
            .transport = transport};
}

} // namespace BibleShippedRuntime
