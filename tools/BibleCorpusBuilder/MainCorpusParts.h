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
// The record of the Bíblia Livre's correction, whose file the Portuguese part reads: it reads
// nothing itself.
MainCorpusPart portugueseCorrectionPart();
// The World English Bible's 66 canonical books.
MainCorpusPart englishTranslationPart();
// UGNT: words, lemmas, morphology and footnotes.
MainCorpusPart greekNewTestamentPart();
// OSHB: the WLC verses placed by the verse map, words with lemma (in the Hebrew of TBESH's
// headwords), Strong numbers and morphology, and notes.
MainCorpusPart hebrewBiblePart();
// The TBESG excerpt, attached to the Greek New Testament's lemmas.
MainCorpusPart greekLexiconPart();

} // namespace BibleCorpusBuilder
