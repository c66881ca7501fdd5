// The engine over the corpus the build ships, opened once per suite, and the small catalogue
// the feature model's tests give it in place of the shipped one.
#pragma once

#include "Bible/Feature/BibleRuntime.h"
#include "Bible/Feature/BibleShippedCatalogue.h"
#include "BibleKit/Engine/BibleEngine.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"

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

// The shipped main corpus and academic pack, opened once for the suite.
inline BibleKit::BibleResult<BibleRuntime::Engine> shippedEngine()
{
    using Engine = BibleRuntime::Engine;
    static const BibleKit::BibleResult<Engine> engine = []() -> BibleKit::BibleResult<Engine> {
        auto corpus = BibleKit::BibleCorpusManifest::decode(shippedFile("corpus-manifest.json"));
        if (!corpus)
            return corpus.error();
        auto academic =
            BibleKit::BibleAcademicPackManifest::decode(shippedFile("academic-manifest.json"));
        if (!academic)
            return academic.error();
        auto started = BibleKit::BibleEngine::bootstrapBundledReadOnly(
            {shippedFile("velmo-bible.sqlite"), corpus.value()}, {}, std::nullopt,
            BibleKit::BibleAcademicPackDescriptor{shippedFile("velmo-bible-academic.sqlite"),
                                                  academic.value()},
            std::nullopt, {}, BibleKit::LicenseRegistry::reviewedFoundation());
        if (!started)
            return started.error();
        return started.value().engine;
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
