/*
 * Defines two parts of the main corpus, each a list of datasets with a reader that captures
 * nothing, since MainCorpusPart holds it as a plain function pointer. The Hebrew reader loads the
 * lemma forms from the TBESH file before it starts the OSHB import, which needs them. The Greek
 * lexicon reader attaches entries to lemmas already in the database, so its part has to come after
 * the Greek New Testament.
 */
#include "MainCorpusParts.h"

#include "BibleKit/Importing/HebrewLemmaForms.h"
#include "BibleKit/Importing/OSHBImporter.h"
#include "BibleKit/Importing/STEPBibleTBESGImporter.h"

#include <QDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

MainCorpusPart hebrewBiblePart()
{
    // Both datasets are taken from the same files, so they share one checksum list and their
    // manifests carry the same digest.
    const QString artefact = QStringLiteral("oshb-wlc/SHA256SUMS");
    const QString source = QStringLiteral("https://github.com/openscriptures/morphhb");
    return {{{QStringLiteral("oshb.wlc.text"), QStringLiteral("2.2"), artefact, source,
              QStringLiteral("Verses and words taken from the OSIS files; verses placed in the "
                             "KJV versification by VerseMap.xml")},
             {QStringLiteral("oshb.lemma-morphology"), QStringLiteral("2.2"), artefact, source,
              QStringLiteral("Lemmas, Strong numbers, morphology and notes taken from the OSIS "
                             "files; notes that only name the KJV verse left out; each lemma "
                             "code shown in the Hebrew of the headwords of STEPBible's TBESH, "
                             "shipped in the academic pack, the code kept beside it")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) -> BibleResult<void> {
                const QDir folder(datasets);
                BibleResult<HebrewLemmaForms> forms =
                    HebrewLemmaForms::read(folder.filePath(hebrewLexiconDataset().artefact));
                if (!forms)
                    return forms.error();
                // The ids go by position: manifest 0 is the text, manifest 1 the lemmas and
                // morphology. Swapping the two declarations above would credit each kind of data
                // to the other dataset.
                return OSHBImporter().importDirectory(
                    folder.filePath(QStringLiteral("oshb-wlc/wlc")), manifests.at(0).id(),
                    manifests.at(1).id(), forms.value(), writer);
            }};
}

MainCorpusPart greekLexiconPart()
{
    // The dataset is this one file.
    static const QString file = QStringLiteral("stepbible-tbesg/TBESG-excerpt-G0001-G0014.txt");
    return {{{QStringLiteral("stepbible.tbesg"),
              QStringLiteral("5de0a47f35f0fc13dfe1430d104e5db8a4285f9c"), file,
              QStringLiteral("https://github.com/STEPBible/STEPBible-Data"),
              QStringLiteral("Excerpt G0001-G0014 only; meanings reduced to plain text; each "
                             "entry attached to the Greek New Testament lemma it names")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) -> BibleResult<void> {
                // The file name is static, so the reader can use it without a capture. Only a
                // failure is passed on; the contents of the import result are dropped.
                BibleResult<BibleLexiconImportResult> attached =
                    STEPBibleTBESGImporter().importFile(QDir(datasets).filePath(file),
                                                        manifests.first().id(), writer);
                if (!attached)
                    return attached.error();
                return {};
            }};
}

} // namespace BibleCorpusBuilder
