// The engine over the corpus the build ships, opened once per suite, and the small catalogue
// the feature model's tests give it in place of the shipped one.
#pragma once

#include "Bible/Feature/BibleRuntime.h"
#include "Bible/Feature/BibleShippedCatalogue.h"
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Engine/BibleEngine.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"

#include "ShippedBibleChecks.h"

#include <QDir>
#include <QFile>

namespace BibleTesting {

inline QString shippedFile(const char* name)
{
    return QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR)).absoluteFilePath(QString::fromLatin1(name));
}

inline bool hasShippedCorpus()
{
    return QFile::exists(shippedFile("velmo-bible.sqlite"));
}

// The shipped main corpus and academic pack, with the given cross-reference pack or none.
inline BibleKit::BibleResult<BibleRuntime::Engine>
startShippedEngine(const std::optional<BibleKit::BibleEvidencePackDescriptor>& crossReferences)
{
    const TestSupport::ShippedBibleCheckTurn turn;
    auto corpus = BibleKit::BibleCorpusManifest::decode(shippedFile("corpus-manifest.json"));
    if (!corpus)
        return corpus.error();
    auto academic =
        BibleKit::BibleAcademicPackManifest::decode(shippedFile("academic-manifest.json"));
    if (!academic)
        return academic.error();
    auto started = BibleKit::BibleEngine::bootstrapBundledReadOnly(
        {shippedFile("velmo-bible.sqlite"), corpus.value()}, {}, crossReferences,
        BibleKit::BibleAcademicPackDescriptor{shippedFile("velmo-bible-academic.sqlite"),
                                              academic.value()},
        std::nullopt, {}, BibleKit::LicenseRegistry::reviewedFoundation(),
        &TestSupport::shippedBibleProofs());
    if (!started)
        return started.error();
    return started.value().engine;
}

// Without the related passages, opened once for the suite.
inline BibleKit::BibleResult<BibleRuntime::Engine> shippedEngine()
{
    static const BibleKit::BibleResult<BibleRuntime::Engine> engine =
        startShippedEngine(std::nullopt);
    return engine;
}

// With the related passages too: the compressed cross-reference pack restored as the program
// restores it, where the suites of a run find it restored and proven as the program finds its
// own on a second start.
inline BibleKit::BibleResult<BibleRuntime::Engine> shippedEngineWithCrossReferences()
{
    static const BibleKit::BibleResult<BibleRuntime::Engine> engine =
        []() -> BibleKit::BibleResult<BibleRuntime::Engine> {
        const TestSupport::ShippedBibleCheckTurn turn;
        auto pack = BibleKit::BibleBundledCorpus::crossReferenceDescriptor(
            TestSupport::restoredShippedBiblePacks(), &TestSupport::shippedBibleProofs());
        if (!pack)
            return pack.error();
        return startShippedEngine(pack.value());
    }();
    return engine;
}

inline BibleShippedCatalogue emptyCatalogue()
{
    return {[] {
                return BibleKit::BibleResult<QList<BibleKit::BibleOptionalTranslationPack>>(
                    QList<BibleKit::BibleOptionalTranslationPack>());
            },
            [] { return BibleKit::BibleResult<QString>(QStringLiteral("Avisos")); },
            [] { return BibleKit::BibleResult<qint64>(qint64(42)); }};
}

} // namespace BibleTesting
