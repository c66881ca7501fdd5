// The importers' shares of a main corpus database: each names its datasets and reads them into
// the running build. A part's read gets its own datasets' manifests, in the order it names them.
#pragma once

#include "BuildInputs.h"

#include "BibleKit/Storage/BibleCorpusWriter.h"

#include <QList>

namespace BibleCorpusBuilder {

struct MainCorpusPart {
    QList<Dataset> datasets;
    BibleKit::BibleResult<void> (*read)(const QString& datasetsFolder,
                                        const QList<BibleKit::BibleDatasetManifest>& manifests,
                                        BibleKit::BibleCorpusWriter& writer);
};

// The Bíblia Livre, Portuguese.
MainCorpusPart portugueseTranslationPart();
// The World English Bible's 66 canonical books.
MainCorpusPart englishTranslationPart();
// UGNT: words, lemmas, morphology and footnotes.
MainCorpusPart greekNewTestamentPart();

} // namespace BibleCorpusBuilder
