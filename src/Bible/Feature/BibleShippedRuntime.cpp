#include "Bible/Feature/BibleShippedRuntime.h"

#include "Assistant/VelmoSkillControl.h"
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QDir>

using namespace BibleKit;

namespace BibleShippedRuntime {

BibleResult<BibleRuntime::Engine> build(bool isRunningForAutomation)
{
    auto base = BibleRuntime::baseDirectory(isRunningForAutomation);
    if (!base)
        return base.error();
    // Reading the shipped 450 MB whole (the cross-reference archive and its restored pack too)
    // took seconds of every start.
    const BibleValidationProofs proofs(
        QDir(base.value()).filePath(QStringLiteral("shipped-data-proofs.json")));
    return build(QDir(base.value()).filePath(QStringLiteral("Bundled")),
                 QDir(base.value()).filePath(QStringLiteral("Translations")), proofs);
}

BibleResult<BibleRuntime::Engine> build(const QString& bundledFolder,
                                        const QString& translationsFolder,
                                        const BibleValidationProofs& proofs)
{
    auto seed = BibleBundledCorpus::descriptor();
    if (!seed)
        return seed.error();
    auto crossReferences = BibleBundledCorpus::crossReferenceDescriptor(bundledFolder, &proofs);
    if (!crossReferences)
        return crossReferences.error();
    auto academic = BibleBundledCorpus::academicDescriptor();
    if (!academic)
        return academic.error();
    auto packs = BibleBundledCorpus::optionalTranslationPacks();
    if (!packs)
        return packs.error();
    const LicenseRegistry& registry = LicenseRegistry::reviewedFoundation();
    BibleEngine::TranslationStores stores;
    for (const BibleOptionalTranslationPack& pack : packs.value()) {
        // A pack that is missing or does not verify is simply not offered.
        auto store =
            BibleOptionalTranslationInstaller::installedStore(pack, translationsFolder, registry);
        if (store && store.value())
            stores.emplace(pack.id, std::shared_ptr<const BibleStore>(std::move(store.value())));
    }
    auto glosses = BibleBundledCorpus::lexicalGlossIndex(&proofs);
    auto started = BibleEngine::bootstrapBundledReadOnly(
        seed.value(), std::move(stores), crossReferences.value(), academic.value(),
        glosses ? std::optional(glosses.value()) : std::nullopt, {}, registry, &proofs);
    if (!started)
        return started.error();
    return started.value().engine;
}

BibleRuntime& shared()
{
    static BibleRuntime* runtime =
        new BibleRuntime([](bool isRunningForAutomation) { return build(isRunningForAutomation); },
                         BibleReadScheduler::makeWorker());
    return *runtime;
}

BibleShippedCatalogue catalogue()
{
    return {BibleBundledCorpus::optionalTranslationPacks, BibleBundledCorpus::thirdPartyNotices,
            BibleBundledCorpus::bundledDatabaseSizeBytes};
}

BibleFeatureModel::Services modelServices(Platform::LanguageModel& model,
                                          const Platform::Clock& clock,
                                          Platform::HttpTransport* transport)
{
    return {shared(),
            BibleReadScheduler::shared(),
            catalogue(),
            {{model, Assistant::VelmoSkillControl::shared()}, Platform::UserDefaults::standard()},
            clock,
            ProcessFlags::current().isIsolated(),
            transport};
}

} // namespace BibleShippedRuntime
